/*
 * Shows the rows of ALARMA in order of AlarmId, with record buttons that open talarma on an alarm
 * code.
 */
#include "framework/list/work_panel.h"
#include "users/users.h"

namespace crm {

namespace {

/// Lists the alarms.
class CW45 final : public WorkPanel {
public:
    CW45() : WorkPanel({.object = 45, .caption = "Alarmas"})
    {
        addRecordButtons(talarma, a129alarmi, {.update = "Actualizar", .display = "Desplegar"});
    }

private:
    // Stands before the columns because each takes it in its constructor, and members are built in
    // the order of declaration.
    CVlSubFile grid{this, {.statement = "W00452", .from = "[ALARMA] WITH (NOLOCK)", .orderBy = "[AlarmId]"}};
    NumberColumn a129alarmi{grid, "[AlarmId]", {.header = " Cod Alarma ", .width = 65}};
    NumberColumn a81usuid{grid, "[UsuId]", {.header = " Usuario ", .width = 247}};
    DateColumn a85alarmfe{grid, "[AlarmFec]", {.header = " Fecha Recepcion ", .width = 111}};
};

} // namespace

void walarmas()
{
    showScreen<CW45>();
}

} // namespace crm
