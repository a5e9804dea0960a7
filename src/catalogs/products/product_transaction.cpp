/*
 * Defines the form for one row of PRODUCTO, which tproducto opens in the given mode.
 */
#include "catalogs/products/products.h"
#include "framework/transaction/transaction.h"

namespace crm {

namespace {

/// Keeps one product.
class CT3 final : public Transaction {
public:
    CT3() : Transaction({.object = 3, .caption = "Producto", .table = "PRODUCTO", .level = 3})
    {
        // Three tables refer to a product by ProdId, and a row in any one of them is enough to
        // refuse the delete.
        refuseDeleteWhileUsedBy("INSTALACION", "ProdId", "Instalacion");
        refuseDeleteWhileUsedBy("PRESUPUESTO", "ProdId", "Presupuesto");
        refuseDeleteWhileUsedBy("TELEMARKETING", "ProdId", "Tele Marketing");
    }

private:
    IdentityKey a16prodid{this, "ProdId"};
    TextField a21prodnom{this, "ProdNom", {.label = "Descripción", .length = 50}};
};

} // namespace

void tproducto(Mode mode, int product)
{
    CT3().run(mode, product);
}

} // namespace crm
