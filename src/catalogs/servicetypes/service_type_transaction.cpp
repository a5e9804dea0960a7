#include "catalogs/servicetypes/servicetypes.h"
#include "framework/form/workspace.h"
#include "framework/transaction/transaction.h"

namespace crm {

namespace {

/// Keeps the call service types, in free mode: the user types the keys and moves from row to row.
class CT35 final : public Transaction {
public:
    CT35() : Transaction({.object = 35, .caption = "Tipos de  Servicios", .table = "TIPOSERVICIOS", .level = 23})
    {
        refuseDeleteWhileUsedBy("LLAMADA", "TipServID", "Llamada");
    }

private:
    void DoSelect() override
    {
        const int chosen = wvl00n0();
        if (!browseTo(chosen))
            a265tipser.set(chosen);
        returnToKey();
    }

    NumberField a265tipser{this, "TipServID", {.label = "Cod. Tipo Servicio", .length = 4}};
    TextField a266tipser{this, "TipServDsc", {.label = "Descripción Tipo de Servicio", .length = 30}};
};

} // namespace

void ttiposervicios()
{
    showScreen<CT35>();
}

} // namespace crm
