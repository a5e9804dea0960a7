/*
 * Shows the rows of PRODUCTO in code order and passes the current code to tproducto for work on
 * one record.
 */
#include "catalogs/products/products.h"
#include "framework/list/work_panel.h"

namespace crm {

namespace {

/// Lists the products.
class CW46 final : public WorkPanel {
public:
    CW46() : WorkPanel({.object = 46, .caption = "Productos"})
    {
        addRecordButtons(tproducto, a16prodid, {.update = "Actualizar", .display = "Desplegar"});
    }

private:
    // Ordered by ProdId, whereas productChoices orders by name for picking.
    CVlSubFile grid{this, {.statement = "W00462", .from = "[PRODUCTO] WITH (NOLOCK)", .orderBy = "[ProdId]"}};
    NumberColumn a16prodid{grid, "[ProdId]", {.header = " Codigo ", .width = 81}};
    TextColumn a21prodnom{grid, "[ProdNom]", {.header = " Descripcion ", .width = 294}};
};

} // namespace

void wproductos()
{
    showScreen<CW46>();
}

} // namespace crm
