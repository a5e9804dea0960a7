/*
 * Shows the rows of RUBRO in code order, passes the current code to trubro, and supplies the
 * sector choices to other windows.
 */
#include "catalogs/geography/geography.h"
#include "framework/list/work_panel.h"

namespace crm {

namespace {

/// Lists the business sectors.
class CW47 final : public WorkPanel {
public:
    CW47() : WorkPanel({.object = 47, .caption = "Rubros"})
    {
        addRecordButtons(trubro, a79rubroid, {.update = "Actualizar", .display = "Desplegar"});
    }

private:
    CVlSubFile grid{this, {.statement = "W00472", .from = "[RUBRO] WITH (NOLOCK)", .orderBy = "[RubroId]"}};
    NumberColumn a79rubroid{grid, "[RubroId]", {.header = " Codigo ", .width = 81}};
    TextColumn a80rubrods{grid, "[RubroDscp]", {.header = " Descripcion ", .width = 294}};
};

} // namespace

void wrubros()
{
    showScreen<CW47>();
}

ChoiceSource sectorChoices()
{
    // The first column is the code and the second the text. Unlike the grid, this sorts by
    // description, then by code for equal descriptions.
    return {.query = "SELECT [RubroId], [RubroDscp] FROM [RUBRO] WITH (NOLOCK) ORDER BY [RubroDscp], [RubroId]"};
}

} // namespace crm
