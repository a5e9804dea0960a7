/*
 * Lists the quotes with their company, product and total, filtered by product and by a part of the
 * company's name. One query joins the three tables, and the total is worked out from the quantity
 * and the unit amount as a row is loaded. The record buttons pass the quote number of the key
 * column to tpresupuesto.
 */
#include "catalogs/products/products.h"
#include "contracts/contracts.h"
#include "framework/list/work_panel.h"

namespace crm {

namespace {

// Both joins are inner, so a quote appears only if its company and its product exist.
const GridOptions quotes{
    .statement = "W00673",
    .from = "[PRESUPUESTO] T1 WITH (NOLOCK)"
            " INNER JOIN [EMPRESA] T2 WITH (NOLOCK) ON T2.[EmpId] = T1.[EmpId]"
            " INNER JOIN [PRODUCTO] T3 WITH (NOLOCK) ON T3.[ProdId] = T1.[ProdId]",
    .orderBy = "T1.[PreNro]",
    .height = 453,
};

const ChoiceSource states{
    .entries = {{"V", "Vendido"}, {"P", "En Proceso  "}, {"N", "No le Intereza"}, {"T", "Mas Tarde"}}};

/// Lists the quotes with their totals, by product and company name.
class CW67 final : public WorkPanel {
public:
    CW67() : WorkPanel({.object = 67, .caption = "Serv Presupuestos"})
    {
        grid.where("T1.[ProdId] = ?", av6prodid);
        grid.whereContainsTrimmed("T2.[EmNom]", av7emnom);
        grid.onLoad([this] {
            // The total has no column in the query, so it is set from two that have. A quantity of
            // 3 at 250 gives 3 * 250 * 100 = 75000, which is 750.00 in hundredths.
            a49pretota.set(quoteTotal(a127presca.number(), a278presmo.number()));
            return true;
        });
        clearOnDoubleClick(av7emnom);
        filterByClickedCell(a155emnom, av7emnom);

        addRecordButtons([](Mode mode, int quote) { tpresupuesto(mode, quote); }, a102prenro,
                         {.keepList = {"Agregar", "Visualizar"}, .insertsFromMenu = false, .updateBeforeRemove = true});
        addButton({.caption = "Conclusion", .place = ButtonPlace::Below}, [] {});
    }

private:
    CVlComboBox av6prodid{this, {.name = "Producto"}, withAll(productChoices())};
    TextField av7emnom{this, {.name = "Cliente", .length = 50}};

    CVlSubFile grid{this, quotes};
    NumberColumn a102prenro{grid, "T1.[PreNro]", {.header = " Número ", .width = 58}};
    TextColumn a155emnom{grid, "T2.[EmNom]", {.header = " Cliente ", .width = 220}};
    DateColumn a46prevenc{grid, "T1.[PreVenc]", {.header = " Vencimiento ", .width = 74}};
    NumberColumn a127presca{grid, "T1.[PresCant]", {.header = " Cantidad ", .width = 55}};
    // Has no header, but must stay in the query because the total is computed from it.
    NumberColumn a278presmo{grid, "T1.[PresMont]"};
    // The empty expression means that nothing is read for this column; the load handler above
    // supplies its value.
    AmountColumn a49pretota{grid, {}, {.header = " Total ", .width = 107}};
    NumberColumn a277prescu{grid, "T1.[PresCuota]", {.header = " Cuotas ", .width = 55}};
    CodedColumn a51presest{grid, "T1.[PresEst]", {.header = " Estado ", .width = 118}, states};
    TextColumn a21prodnom{grid, "T3.[ProdNom]", {.header = " Producto ", .width = 257}};
};

} // namespace

void wservpresupuestos()
{
    showScreen<CW67>();
}

} // namespace crm
