/*
 * Defines the form for one row of DEPARTATLOCALIDAD, with a required description.
 */
#include "catalogs/geography/geography.h"
#include "framework/transaction/transaction.h"

namespace crm {

namespace {

/// Keeps one geographic department.
class CT28 final : public Transaction {
public:
    CT28() : Transaction({.object = 28, .caption = "Departamento", .table = "DEPARTATLOCALIDAD"})
    {
        a198depard.require("No puede ser Nulo");
        // Cities refer to a department by DeparCod, and the inner join of the city list would hide
        // them if it vanished.
        refuseDeleteWhileUsedBy("CIUDAD", "DeparCod", "Ciudad");
    }

private:
    IdentityKey a197deparc{this, "DeparCod"};
    TextField a198depard{this, "DeparDes", {.label = "Descripcion", .length = 50}};
};

} // namespace

void tdepartatlocalidad(Mode mode, int department)
{
    CT28().run(mode, department);
}

} // namespace crm
