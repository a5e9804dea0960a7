/*
 * Shows the users with the names that PERSONAL holds for them, and opens tusuario from its record
 * buttons.
 */
#include "framework/list/work_panel.h"
#include "users/users.h"

namespace crm {

namespace {

// UsuId is itself a staff code, so the join needs no other column. Being an inner join, it leaves
// out a user whose code has no row in PERSONAL.
const GridOptions users{
    .statement = "W00442",
    .from = "[USUARIO] T1 WITH (NOLOCK) INNER JOIN [PERSONAL] T2 WITH (NOLOCK) ON T2.[Percod] = T1.[UsuId]",
    .orderBy = "T1.[UsuId]",
};

/// Lists the users with their names.
class CW44 final : public WorkPanel {
public:
    CW44() : WorkPanel({.object = 44, .caption = "Usuarios"})
    {
        addRecordButtons(tusuario, a81usuid, {.update = "Actualizar", .display = "Desplegar"});
    }

private:
    CVlSubFile grid{this, users};
    NumberColumn a81usuid{grid, "T1.[UsuId]", {.header = " Id Usuario ", .width = 56}};
    TextColumn a82usunom{grid, "T2.[PerNom]", {.header = " Usuario Nombre ", .width = 257}};
    TextColumn a83usureca{grid, "T1.[UsuRecAlarm]", {.header = " Recibir Alarma ", .width = 88}};
};

} // namespace

void wusuarios()
{
    showScreen<CW44>();
}

} // namespace crm
