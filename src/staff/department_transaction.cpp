/*
 * Edits one row of DEPARTAMENTO through a transaction form and supplies the list of departments
 * from which other screens take their choices and names.
 */
#include "framework/transaction/transaction.h"
#include "staff/staff.h"

namespace crm {

namespace {

/// Keeps one internal department.
class CT17 final : public Transaction {
public:
    CT17() : Transaction({.object = 17, .caption = "Departamento", .table = "DEPARTAMENTO", .level = 15})
    {
        a35dptonom.require("No puede ser nulo");
        // PERSONAL.DptoId holds this key, so a department goes only after its staff have moved.
        refuseDeleteWhileUsedBy("PERSONAL", "DptoId", "Personal");
    }

private:
    IdentityKey a34dptoid{this, "DptoId"};
    TextField a35dptonom{this, "DptoNom", {.label = "Descripcion", .length = 30}};
};

} // namespace

void tdepartamento(Mode mode, int department)
{
    CT17().run(mode, department);
}

ChoiceSource departmentChoices()
{
    // The key breaks ties, so departments of the same name keep a fixed order.
    return {.query = "SELECT [DptoId], [DptoNom] FROM [DEPARTAMENTO] WITH (NOLOCK) ORDER BY [DptoNom], [DptoId]"};
}

} // namespace crm
