/*
 * Shows the rows of DEPARTATLOCALIDAD in code order and passes the current code to
 * tdepartatlocalidad for work on one record.
 */
#include "catalogs/geography/geography.h"
#include "framework/list/work_panel.h"

namespace crm {

namespace {

/// Lists the geographic departments.
class CW80 final : public WorkPanel {
public:
    CW80() : WorkPanel({.object = 80, .caption = "Departamento Localidad"})
    {
        addRecordButtons(tdepartatlocalidad, a197deparc, {.keepList = {"Visualizar"}});
    }

private:
    CVlSubFile grid{this,
                    {.statement = "W00802", .from = "[DEPARTATLOCALIDAD] WITH (NOLOCK)", .orderBy = "[DeparCod]"}};
    // The same code links a city to its department, so it is the key handed to the form.
    NumberColumn a197deparc{grid, "[DeparCod]", {.header = " Código ", .width = 97}};
    TextColumn a198depard{grid, "[DeparDes]", {.header = " Descripción ", .width = 257}};
};

} // namespace

void wdeplocalidad()
{
    showScreen<CW80>();
}

} // namespace crm
