/*
 * Defines the form for one row of CIUDAD, with its department picked from a list.
 */
#include "catalogs/geography/geography.h"
#include "framework/transaction/transaction.h"

namespace crm {

namespace {

// Sorted by name for the user, with the code settling the order of equal names.
const ChoiceSource departments{
    .query = "SELECT [DeparCod], [DeparDes] FROM [DEPARTATLOCALIDAD] WITH (NOLOCK) ORDER BY [DeparDes], [DeparCod]"};

/// Keeps one city.
class CT29 final : public Transaction {
public:
    CT29() : Transaction({.object = 29, .caption = "Ciudad", .table = "CIUDAD"})
    {
        a200ciudes.require("No puede ser nulo");
        // The department must exist when a city is saved, since the city list drops cities without
        // one.
        mustExist(a197deparc, {.table = "DEPARTATLOCALIDAD", .key = "DeparCod", .caption = "Departamento"});
        refuseDeleteWhileUsedBy("EMPRESA", "CiudId", "Empresa");
    }

private:
    IdentityKey a199ciudid{this, "CiudId"};
    TextField a200ciudes{this, "CiuDes", {.label = "Descripción", .length = 50}};
    CVlComboBox a197deparc{this, "DeparCod", {.label = "Departamento"}, departments};
};

} // namespace

void tciudad(Mode mode, int city)
{
    CT29().run(mode, city);
}

} // namespace crm
