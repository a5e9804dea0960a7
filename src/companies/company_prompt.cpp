/*
 * Narrows the companies by seven filters and hands back the key of the one picked. The constructor
 * ties each filter field to a condition on a column of EMPRESA: numbers act as a lower bound,
 * texts must match the beginning. Each call of wvl0010 makes a new screen, and chosen() supplies
 * its result from the key column.
 */
#include "companies/companies.h"
#include "companies/company_codes.h"
#include "framework/list/prompt.h"

namespace crm {

namespace {

/// Finds a company by any of seven filters.
class CW143 final : public Prompt<int> {
public:
    CW143() : Prompt({.object = 143, .caption = "Lista de Selección Empresa"})
    {
        // A lower bound, not a match: 120 lists the companies from key 120 upwards, in the key
        // order of the query.
        grid.where("[EmpId] >= ?", av5cempid);
        grid.whereStartsWith("[EmRuc]", av6cemruc);
        grid.where("[EmpDV] >= ?", av7cempdv);
        grid.whereStartsWith("[EmNom]", av8cemnom);
        grid.whereStartsWith("[EmpTipEmp]", av9cemptip);
        grid.whereStartsWith("[EmpDir]", av10cempdi);
        grid.where("[CiudId] >= ?", av11cciudi);
    }

private:
    int chosen() const override { return a2empid.number(); }

    NumberField av5cempid{this, {.label = "Empresa Id"}};
    TextField av6cemruc{this, {.label = "Ruc", .length = 8}};
    NumberField av7cempdv{this, {.label = "Emp DV", .length = 1}};
    TextField av8cemnom{this, {.label = "Nombre", .length = 50}};
    TextField av9cemptip{this, {.label = "Tipo Empresa", .length = 1}};
    TextField av10cempdi{this, {.label = "Direccion", .length = 50}};
    NumberField av11cciudi{this, {.label = "Cod Ciudad"}};

    // Has to be declared before the columns, which take it as an argument while they are being
    // constructed.
    CVlSubFile grid{this, {.statement = "W01432", .from = "[EMPRESA] WITH (NOLOCK)", .orderBy = "[EmpId]"}};
    NumberColumn a2empid{grid, "[EmpId]", {.header = " Empresa Id "}};
    TextColumn a154emruc{grid, "[EmRuc]", {.header = " Ruc ", .width = 80}};
    NumberColumn a209empdv{grid, "[EmpDV]", {.header = " Emp DV "}};
    TextColumn a144emptip{grid, "[EmpTipEmp]", {.header = " Tipo Empresa "}};
    NumberColumn a199ciudid{grid, "[CiudId]", {.header = " Cod Ciudad "}};
    NumberColumn a224conres{grid, "[ConRespId]", {.header = " Con Resp Id "}};
    CodedColumn a272empest{grid, "[EmpEst]", {.header = " Emp Est ", .width = 70}, companyStateChoices()};
};

} // namespace

int wvl0010()
{
    return CW143().choose();
}

} // namespace crm
