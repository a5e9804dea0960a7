/*
 * Lets the user narrow the call service types by the start of their description and returns the
 * code of the row chosen.
 */
#include "catalogs/servicetypes/servicetypes.h"
#include "framework/list/prompt.h"

namespace crm {

namespace {

/// Offers the call service types whose description begins with a text.
class CW163 final : public Prompt<int> {
public:
    CW163()
        : Prompt({.object = 163,
                  .caption = "Lista de Selección Tipos de  Servicios",
                  .centred = false,
                  .hasPictures = false})
    {
        // Types without a description are left out, as the description is what the user searches
        // and reads here.
        grid.where("[TipServDsc] IS NOT NULL");
        grid.whereStartsWith("[TipServDsc]", av5ctipser);
        rowKeysToFocusedControl();
    }

private:
    // Supplies the result of choose from the current row, so wvl00n0 returns the code and not the
    // text.
    int chosen() const override { return a265tipser.number(); }

    TextField av5ctipser{this, {.label = "Descripción Tipo de Servicio", .length = 30}};
    CVlSubFile grid{
        this,
        {.statement = "W01632", .from = "[TIPOSERVICIOS] WITH (NOLOCK)", .orderBy = "[TipServID]", .height = 193}};
    TextColumn a266tipser{grid, "[TipServDsc]", {.header = " Descripción Tipo de Servicio ", .width = 260}};
    NumberColumn a265tipser{grid, "[TipServID]"};
};

} // namespace

int wvl00n0()
{
    return CW163().choose();
}

} // namespace crm
