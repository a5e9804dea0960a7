/*
 * Edits one row of TECNICOS, whose key is the code of an existing staff member, chosen by name.
 * Two chained lookups fill the fields that are only shown: the staff row gives the telephone and
 * the department's number, and that number finds the department's name.
 */
#include "framework/transaction/transaction.h"
#include "staff/staff.h"

namespace crm {

namespace {

/// Makes a staff member a technician, and keeps their internal number.
class CT10 final : public Transaction {
public:
    CT10() : Transaction({.object = 10, .caption = "Tecnicos", .table = "TECNICOS", .level = 9})
    {
        mustExist(a36tecid, {.table = "PERSONAL",
                             .key = "Percod",
                             .caption = "Tecnicos Sub",
                             .fills = {{"PerTel", &a235tectel}, {"DptoId", &a34dptoid}}});
        // Hangs on the technician's code but searches by a34dptoid, so it must come after the
        // lookup that fills that field.
        mustExist(a36tecid, {.table = "DEPARTAMENTO",
                             .key = "DptoId",
                             .caption = "Departamento",
                             .fills = {{"DptoNom", &a35dptonom}},
                             .by = &a34dptoid});
        refuseDeleteWhileUsedBy("SERVICIOTECNICO", "TecId", "Servicio Tecnico");
    }

private:
    CVlComboBox a36tecid{this, "TecId", {.label = "Nombre"}, staffChoices()};
    // Has no column, so it is not stored; it only carries the number from the first lookup to the
    // second.
    HiddenField a34dptoid{this, 0};
    TextField a35dptonom{this, {.label = "Departamento", .length = 30, .enabled = false}};
    TextField a235tectel{this, {.label = "Teléfono", .length = 20, .enabled = false}};
    TextField a228tecint{this, "TecInter", {.label = "Interno", .length = 15}};
};

} // namespace

void ttecnicos(Mode mode, int technician)
{
    CT10().run(mode, technician);
}

} // namespace crm
