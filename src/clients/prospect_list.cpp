/*
 * Offers the companies not yet marked as clients and marks the one the user confirms. The panel
 * calls DoEnter on confirmation, which writes through pcambiarcliente and then closes the list.
 */
#include "clients/prospect_list.h"

#include "clients/client_tables.h"
#include "clients/make_client.h"
#include "companies/companies.h"
#include "framework/list/prompt.h"

namespace crm {

namespace {

// The join is shared with the client list, so a prospect also needs a matching sector to appear.
const GridOptions prospects{
    .statement = "W01122",
    .from = companyWithAccountantAndSector,
    .orderBy = "T1.[EmpId]",
    .height = 360,
};

/// Lists the prospects, and makes a client of the one confirmed.
class CW112 final : public ConfirmPanel {
public:
    CW112() : ConfirmPanel({.object = 112, .caption = "Seleccinar para Cliente", .hasRefreshButton = false})
    {
        grid.whereContainsTrimmed("T1.[EmNom]", av5emnom);
        // Only an explicit 'N' qualifies. A company whose EmpCliSN is NULL is not offered.
        grid.where("T1.[EmpCliSN] = 'N'");
        filterByClickedCell(a155emnom, av5emnom);
        clearOnDoubleClick(av5emnom);
    }

private:
    void DoEnter() override
    {
        // The list closes only after the mark is committed. After a failure it stays open, and no
        // second message is needed.
        if (pcambiarcliente(a2empid.number()))
            ReleaseAll();
    }

    TextField av5emnom{this, {.name = "Nombre", .length = 50, .above = &a155emnom}};

    CVlSubFile grid{this, prospects};
    NumberColumn a2empid{grid, "T1.[EmpId]", {.header = " Codigo ", .width = 61}};
    TextColumn a155emnom{grid, "T1.[EmNom]", {.header = " Nombre ", .width = 220}};
    TextColumn a225conres{grid, "T2.[EmNom]", {.header = " Contador Responsable ", .width = 190}};
    CodedColumn a144emptip{grid, "T1.[EmpTipEmp]", {.header = " Tipo ", .width = 97}, companyTypeChoices()};
    TextColumn a80rubrods{grid, "T3.[RubroDscp]", {.header = " Rubro ", .width = 150}};
};

} // namespace

void wlistaempresas()
{
    CW112().runModal();
}

} // namespace crm
