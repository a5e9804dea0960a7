/*
 * Shows each city beside the name of its department, in city code order, and passes the city code
 * to tciudad for work on one record.
 */
#include "catalogs/geography/geography.h"
#include "framework/list/work_panel.h"

namespace crm {

namespace {

// The department name comes from an inner join, so a city whose DeparCod has no match in
// DEPARTATLOCALIDAD does not appear.
const GridOptions cities{
    .statement = "W00792",
    .from = "[CIUDAD] T1 WITH (NOLOCK)"
            " INNER JOIN [DEPARTATLOCALIDAD] T2 WITH (NOLOCK) ON T2.[DeparCod] = T1.[DeparCod]",
    .orderBy = "T1.[CiudId]",
};

/// Lists the cities with their departments.
class CW79 final : public WorkPanel {
public:
    CW79() : WorkPanel({.object = 79, .caption = "Ciudad"})
    {
        addRecordButtons(tciudad, a199ciudid, {.keepList = {"Visualizar"}});
    }

private:
    CVlSubFile grid{this, cities};
    NumberColumn a199ciudid{grid, "T1.[CiudId]", {.header = " Codigo ", .width = 53}};
    TextColumn a200ciudes{grid, "T1.[CiuDes]", {.header = " Descripción ", .width = 168}};
    TextColumn a198depard{grid, "T2.[DeparDes]", {.header = " Departamento Descripcion ", .width = 257}};
};

} // namespace

void wciudad()
{
    showScreen<CW79>();
}

} // namespace crm
