/*
 * Defines the form for one row of TIPOSERVTEC and guards it against deletion while other tables
 * refer to it.
 */
#include "catalogs/servicetypes/servicetypes.h"
#include "framework/transaction/transaction.h"

namespace crm {

namespace {

/// Keeps one technical-service type.
class CT16 final : public Transaction {
public:
    CT16()
        : Transaction({.object = 16,
                       .caption = "Tipos de Servicios Tecnicos",
                       .table = "TIPOSERVTEC",
                       .level = 14,
                       .closesAfterInsert = true})
    {
        refuseDeleteWhileUsedBy("SERVICIOTECNICO", "SevId", "Servicio Tecnico");
        refuseDeleteWhileUsedBy("FACTURASERVICIOLEVEL1", "ServTId", "Level1");
        refuseDeleteWhileUsedBy("LLAMADA", "ServTId", "Llamada");
    }

private:
    IdentityKey a133servti{this, "ServTId"};
    TextField a134servtd{this, "ServTDscp", {.label = "Descripcion", .length = 30}};
};

} // namespace

void ttiposervtec(Mode mode, int type)
{
    // The form is a temporary that lives until the end of this statement, so run must finish its
    // work before it returns.
    CT16().run(mode, type);
}

} // namespace crm
