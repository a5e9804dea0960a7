/*
 * Lists the contracts with the name of their company, filtered by a part of that name and by
 * state. The grid's query joins CONTRATO to EMPRESA, and the constructor ties the two filter
 * fields to it. The record buttons take the contract number from the key column and open tcontrato
 * in the mode asked for.
 */
#include "contracts/contracts.h"
#include "framework/list/work_panel.h"

namespace crm {

namespace {

// The inner join drops a contract whose EmpId matches no company. Both tables have an EmpId, so
// the columns need their T1 or T2 prefix.
const GridOptions contracts{
    .statement = "W00652",
    .from = "[CONTRATO] T1 WITH (NOLOCK) INNER JOIN [EMPRESA] T2 WITH (NOLOCK) ON T2.[EmpId] = T1.[EmpId]",
    .orderBy = "T1.[ContNro]",
    .height = 488,
};

/// Lists the contracts, by company name and state.
class CW65 final : public WorkPanel {
public:
    CW65() : WorkPanel({.object = 65, .caption = "Contratos"})
    {
        grid.whereContainsTrimmed("T2.[EmNom]", av5emnom);
        grid.where("T1.[ContEst] = ?", av6contest);
        clearOnDoubleClick(av5emnom);
        filterByClickedCell(a155emnom, av5emnom);

        // The lambda leaves out the third argument of tcontrato, so a contract opened from here
        // comes with no company settled in advance.
        addRecordButtons([](Mode mode, int contract) { tcontrato(mode, contract); }, a70contnro,
                         {.keepList = {"Agregar", "Visualizar"}, .insertsFromMenu = false, .updateBeforeRemove = true});
        addButton({.caption = "Conclusion", .place = ButtonPlace::Below}, [] {});
    }

private:
    TextField av5emnom{this, {.name = "Cliente", .length = 50}};
    CVlComboBox av6contest{this, {.name = "Estado"}, withAll(contractStates())};

    CVlSubFile grid{this, contracts};
    NumberColumn a70contnro{grid, "T1.[ContNro]", {.header = " Número ", .width = 58}};
    TextColumn a155emnom{grid, "T2.[EmNom]", {.header = " Cliente ", .width = 220}};
    DateColumn a72contfec{grid, "T1.[ContFecIni]", {.header = " Fec Inicial ", .width = 74}};
    DateColumn a73contfec{grid, "T1.[ContFecFin]", {.header = " Fec Final ", .width = 74}};
    AmountColumn a75contmon{grid, "T1.[ContMon]", {.header = " Monto ", .width = 107}};
    NumberColumn a279contcu{grid, "T1.[ContCuot]", {.header = " Cuotas ", .width = 55}};
    TextColumn a74contdsc{grid, "T1.[ContDscp]", {.header = " Descripción ", .width = 160}};
    DateColumn a77fecalar{grid, "T1.[FecAlar]", {.header = " Fecha Alarma ", .width = 90}};
    // Shares contractStates() with the filter above, so the codes P and F have the same captions
    // in both.
    CodedColumn a76contest{grid, "T1.[ContEst]", {.header = " Estado ", .width = 90}, contractStates()};
};

} // namespace

void wservcontratos()
{
    showScreen<CW65>();
}

} // namespace crm
