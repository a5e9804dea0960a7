/*
 * Lists the telemarketing contacts of one company in a modal window. The company's number goes
 * into the heading, the grid's condition and the record buttons alike, so a contact added here
 * belongs to the company shown.
 */
#include "catalogs/contactstates/contactstates.h"
#include "catalogs/products/products.h"
#include "framework/list/work_panel.h"
#include "staff/staff.h"
#include "telemarketing/telemarketing.h"

namespace crm {

namespace {

const GridOptions contacts{
    .statement = "W00375",
    .from = "[TELEMARKETING] WITH (NOLOCK)",
    .orderBy = "[TeleCod]",
    .loadAll = true,
    .name = "Contactos",
};

/// Lists the contacts made with one company.
class CW37 final : public WorkPanel {
public:
    CW37(int company, const QString& name) : WorkPanel({.object = 37, .caption = name})
    {
        a2empid.set(company);
        a155emnom.set(name);
        grid.whereAlways("[EmpId] = ?", company);
        // The lambda reorders the arguments, as ttelemarketing() takes the contact before the
        // mode. It carries its own copy of the company, because a new contact has no row to read
        // it from.
        addRecordButtons([company](Mode mode, int contact) { ttelemarketing(contact, mode, company); }, av5telecod,
                         {.update = "Modifi", .display = ""});
    }

private:
    NumberField a2empid{this, {.label = "Empresa", .enabled = false}};
    TextField a155emnom{this, {.name = "Nombre", .length = 50, .enabled = false}};

    CVlSubFile grid{this, contacts};
    NumberColumn av5telecod{grid, "[TeleCod]", {.header = " Codigo ", .width = 50}};
    CodedColumn av10prodid{grid, "[ProdId]", {.header = " Producto ", .width = 140}, productChoices()};
    DateColumn av9telefec{grid, "[TeleFecha]", {.header = " Fecha ", .width = 60}};
    // Decodes the user through the staff list, which works because a user's UsuId is the Percod of
    // a staff member.
    CodedColumn av12usuid{grid, "[UsuId]", {.header = " Usuario ", .width = 130}, staffChoices()};
    CodedColumn av15teleest{grid, "[EstCod]", {.header = " Estado  ", .width = 160}, contactStateChoices()};
    TextColumn av14telecom{grid, "[TeleComen]", {.header = " Comentario ", .width = 420}};
};

} // namespace

void wdettelememp(int company, const QString& name)
{
    // The window lives in a temporary that lasts until runModal() returns.
    CW37(company, name).runModal();
}

} // namespace crm
