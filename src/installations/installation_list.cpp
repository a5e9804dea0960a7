#include "catalogs/products/products.h"
#include "framework/list/work_panel.h"
#include "installations/installations.h"

namespace crm {

namespace {

const GridOptions installations{
    .statement = "W00734",
    .from = "[INSTALACION] T1 WITH (NOLOCK) INNER JOIN [EMPRESA] T2 WITH (NOLOCK) ON T2.[EmpId] = T1.[EmpId]",
    .orderBy = "T1.[InsId]",
    .height = 489,
};

/// Lists the installations, by company name, product and state.
class CW73 final : public WorkPanel {
public:
    CW73() : WorkPanel({.object = 73, .caption = "Instalaciones"})
    {
        grid.whereContainsTrimmed("T2.[EmNom]", av5emnom);
        grid.where("T1.[ProdId] = ?", av6prodid);
        grid.where("T1.[InstEstad] = ?", av7instest);
        clearOnDoubleClick(av5emnom);
        filterByClickedCell(a155emnom, av5emnom);

        addRecordButtons([](Mode mode, int installation) { tinstalacion(mode, installation); }, a65insid,
                         {.keepList = {"Visualizar"}, .insertsFromMenu = false, .updateBeforeRemove = true});
        addButton({.caption = "Conclusion", .place = ButtonPlace::Below}, [] {});
    }

private:
    TextField av5emnom{this, {.name = "Nombre", .length = 50}};
    CVlComboBox av6prodid{this, {.name = "Producto"}, withAll(productChoices())};
    CVlComboBox av7instest{this, {.name = "Estado"}, withAll(installationStates())};

    CVlSubFile grid{this, installations};
    NumberColumn a65insid{grid, "T1.[InsId]", {.header = " Número ", .width = 58}};
    TextColumn a155emnom{grid, "T2.[EmNom]", {.header = " Nombre ", .width = 220}};
    DateColumn a66insfech{grid, "T1.[InsFecha]", {.header = " Fecha ", .width = 74}};
    CodedColumn a16prodid{grid, "T1.[ProdId]", {.header = " Producto ", .width = 170}, productChoices()};
    TextColumn a67destipr{grid, "T1.[DesTipRed]", {.header = " Descripción Red ", .width = 200}};
    NumberColumn a69inscntt{grid, "T1.[InsCntTer]", {.header = " Cant Terminal ", .width = 90}};
    NumberColumn a280instcu{grid, "T1.[InstCuota]", {.header = " Cuotas ", .width = 55}};
    TextColumn a211instes{grid, "T1.[InstEstad]", {.header = " Estado ", .width = 55}};
};

} // namespace

void wserinstalacion()
{
    showScreen<CW73>();
}

} // namespace crm
