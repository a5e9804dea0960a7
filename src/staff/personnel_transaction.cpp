/*
 * Edits one row of PERSONAL and supplies the staff list from which other screens choose a person
 * or show a name. Deletion is refused while calls, users or technicians still refer to the staff
 * code.
 */
#include "framework/transaction/transaction.h"
#include "staff/staff.h"

namespace crm {

namespace {

/// Keeps one staff member.
class CT30 final : public Transaction {
public:
    CT30() : Transaction({.object = 30, .caption = "Personal", .table = "PERSONAL", .level = 20})
    {
        mustExist(a34dptoid, {.table = "DEPARTAMENTO", .key = "DptoId", .caption = "Departamento"});
        // LLAMADA refers to the staff member through UsuDes, so the column name must be given.
        refuseDeleteWhileUsedBy("LLAMADA", "UsuDes", "Llamada");
        refuseDeleteWhileUsedBy("USUARIO", "UsuId", "Usuario");
        // TecId is the same number as Percod, so the technician's row has to go before the staff
        // row.
        refuseDeleteWhileUsedBy("TECNICOS", "TecId", "Tecnicos");
    }

private:
    IdentityKey a206percod{this, "Percod"};
    TextField a162pernom{this, "PerNom", {.label = "Nombre", .length = 50}};
    CVlComboBox a34dptoid{this, "DptoId", {.label = "Departamento"}, departmentChoices()};
    TextField a207pertel{this, "PerTel", {.label = "Telefono", .length = 20}};
};

} // namespace

void tpersonal(Mode mode, int person)
{
    CT30().run(mode, person);
}

ChoiceSource staffChoices()
{
    return {.query = "SELECT [Percod], [PerNom] FROM [PERSONAL] WITH (NOLOCK) ORDER BY [PerNom], [Percod]"};
}

} // namespace crm
