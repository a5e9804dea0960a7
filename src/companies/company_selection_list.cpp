/*
 * Offers the companies whose name contains the typed text, and can create one without leaving the
 * choice. A listed company is returned through chosen(), a new one comes from tempresa through
 * closeWith, and both are a Company.
 */
#include "companies/companies.h"
#include "companies/company_codes.h"
#include "framework/list/prompt.h"

namespace crm {

namespace {

const GridOptions companies{
    .statement = "W00962",
    .from = "[EMPRESA] WITH (NOLOCK)",
    .orderBy = "[EmpId]",
    .height = 360,
};

/// Finds a company by its name, or creates it on the spot.
class CW96 final : public Prompt<Company> {
public:
    CW96() : Prompt({.object = 96, .caption = "Lista Empresas"})
    {
        grid.whereContains("[EmNom]", nombrecliente);
        // The query itself is ordered by key, so the order by name is set ahead of a reload.
        grid.beforeReload([this] { grid.Sort(a155emnom); });
        positionByFilter(a155emnom, nombrecliente);
        filterByClickedCell(a155emnom, nombrecliente);
        clearOnDoubleClick(nombrecliente);
        // When nothing was inserted, closeWith receives a Company with key 0.
        addAction("Nuevo", [this] { closeWith(tempresa(Mode::INS, 0)); });
    }

private:
    Company chosen() const override { return {a2empid.number(), a155emnom.text(), a6empresp.text()}; }

    TextField nombrecliente{this, {.name = "Nombre", .length = 50, .above = &a155emnom}};

    CVlSubFile grid{this, companies};
    NumberColumn a2empid{grid, "[EmpId]", {.header = " Empresa Id "}};
    TextColumn a155emnom{grid, "[EmNom]", {.header = " Nombre ", .width = 320}};
    CodedColumn a13empclis{grid, "[EmpCliSN]", {.header = " Cliente S/N "}, yesNoChoices()};
    // Read for chosen(), which returns it as the contact.
    TextColumn a6empresp{grid, "[EmpResp]"};
};

} // namespace

Company wlistaparaclientes()
{
    return CW96().choose();
}

} // namespace crm
