/*
 * Shows the department table as a grid ordered by id, with record buttons tied to the id column.
 * `wdepartamentos` opens the screen.
 */
#include "framework/list/work_panel.h"
#include "staff/staff.h"

namespace crm {

namespace {

const GridOptions departments{
    .statement = "W00482",
    .from = "[DEPARTAMENTO] WITH (NOLOCK)",
    .orderBy = "[DptoId]",
    .height = 237,
};

/// Lists the internal departments.
class CW48 final : public WorkPanel {
public:
    CW48() : WorkPanel({.object = 48, .caption = "Departamentos"})
    {
        addRecordButtons(tdepartamento, a34dptoid, {.update = "Actualizar", .display = "Desplegar"});
    }

private:
    // Must stay ahead of the columns, which take it in their constructors; members are built in
    // the order they are declared.
    CVlSubFile grid{this, departments};
    NumberColumn a34dptoid{grid, "[DptoId]", {.header = " Codigo Dpto ", .width = 95}};
    TextColumn a35dptonom{grid, "[DptoNom]", {.header = " Nombre  ", .width = 260}};
};

} // namespace

void wdepartamentos()
{
    showScreen<CW48>();
}

} // namespace crm
