/*
 * Shows the rows of TIPOSERVTEC in code order and passes the current code to ttiposervtec for work
 * on one record.
 */
#include "catalogs/servicetypes/servicetypes.h"
#include "framework/list/work_panel.h"

namespace crm {

namespace {

/// Lists the technical-service types.
class CW86 final : public WorkPanel {
public:
    CW86() : WorkPanel({.object = 86, .caption = "Servicios Tecnicos"})
    {
        addRecordButtons(ttiposervtec, a133servti, {.update = "Actualizar", .display = "Desplegar"});
    }

private:
    // These are the types of technical service, kept apart from the call service types in
    // TIPOSERVICIOS.
    CVlSubFile grid{this, {.statement = "W00862", .from = "[TIPOSERVTEC] WITH (NOLOCK)", .orderBy = "[ServTId]"}};
    NumberColumn a133servti{grid, "[ServTId]", {.header = " Código ", .width = 95}};
    TextColumn a134servtd{grid, "[ServTDscp]", {.header = " Descripción ", .width = 291}};
};

} // namespace

void wserviciostecnicos()
{
    showScreen<CW86>();
}

} // namespace crm
