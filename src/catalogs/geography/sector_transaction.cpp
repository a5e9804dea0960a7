/*
 * Defines the form for one row of RUBRO, which trubro opens in the given mode.
 */
#include "catalogs/geography/geography.h"
#include "framework/transaction/transaction.h"

namespace crm {

namespace {

/// Keeps one business sector.
class CT11 final : public Transaction {
public:
    CT11() : Transaction({.object = 11, .caption = "Rubro", .table = "RUBRO", .level = 10})
    {
        // Companies refer to their sector by RubroId, so a sector in use has to stay.
        refuseDeleteWhileUsedBy("EMPRESA", "RubroId", "Empresa");
    }

private:
    IdentityKey a79rubroid{this, "RubroId"};
    TextField a80rubrods{this, "RubroDscp", {.label = "Descripcion", .length = 50}};
};

} // namespace

void trubro(Mode mode, int sector)
{
    CT11().run(mode, sector);
}

} // namespace crm
