/*
 * Lists the technicians by joining TECNICOS to PERSONAL, and opens ttecnicos() from the record
 * buttons. Name, department and telephone come from the staff row, so they are changed there and
 * not in the technician's record.
 */
#include "framework/list/work_panel.h"
#include "staff/staff.h"
#include "staff/technician_query.h"

namespace crm {

namespace {

/// Lists the technicians.
class CW43 final : public WorkPanel {
public:
    CW43() : WorkPanel({.object = 43, .caption = "Tecnicos"})
    {
        addRecordButtons(ttecnicos, a36tecid,
                         {.update = "Actualizar", .display = "Desplegar", .keepList = {deleteEntry}});
    }

private:
    CVlSubFile grid{this, technicianQuery("W00433", 255)};
    NumberColumn a36tecid{grid, "T1.[TecId]", {.header = " Codigo Tecnico ", .width = 110}};
    TextColumn a37tecnom{grid, "T2.[PerNom]", {.header = " Nombre Tecnico ", .width = 250}};
    // The query yields only the department's number; departmentChoices() supplies the name shown
    // for it.
    CodedColumn a34dptoid{grid, "T2.[DptoId]", {.header = " Departamento ", .width = 180}, departmentChoices()};
    TextColumn a228tecint{grid, "T1.[TecInter]", {.header = " Interno ", .width = 100}};
    TextColumn a235tectel{grid, "T2.[PerTel]", {.header = " Tec Tel ", .width = 140}};
};

} // namespace

void wtecnicos()
{
    showScreen<CW43>();
}

} // namespace crm
