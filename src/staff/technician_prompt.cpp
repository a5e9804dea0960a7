/*
 * Lets the user pick a technician from a grid that starts at a typed code, and returns the code of
 * the chosen row.
 */
#include "framework/list/prompt.h"
#include "staff/staff.h"
#include "staff/technician_query.h"

namespace crm {

namespace {

/// Offers the technicians from a typed code on.
class CW164 final : public Prompt<int> {
public:
    CW164()
        : Prompt({.object = 164,
                  .caption = "Lista de Selección Tecnicos",
                  .hasRefreshButton = false,
                  .hasHelpButton = false})
    {
        // The typed code need not exist: with codes 3, 7 and 9, typing 5 lists 7 and 9.
        grid.where("T1.[TecId] >= ?", av5ctecid);
    }

private:
    // Answers with the grid's key, not with the typed code, which only narrows the list.
    int chosen() const override { return a36tecid.number(); }

    NumberField av5ctecid{this, {.label = "Codigo Tecnico"}};
    CVlSubFile grid{this, technicianQuery("W01642", 193)};
    NumberColumn a36tecid{grid, "T1.[TecId]", {.header = " Codigo Tecnico ", .width = 110}};
    TextColumn a37tecnom{grid, "T2.[PerNom]", {.header = " Nombre Tecnico ", .width = 300}};
};

} // namespace

int wvl0090()
{
    return CW164().choose();
}

} // namespace crm
