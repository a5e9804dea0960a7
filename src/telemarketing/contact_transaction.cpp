/*
 * Edits one row of TELEMARKETING and counts each new contact in its company's EmpTelSN. The
 * caller's company is put into the field when a record is started and again when one is loaded;
 * After() then raises the count for inserts alone.
 */
#include "catalogs/contactstates/contactstates.h"
#include "catalogs/products/products.h"
#include "companies/companies.h"
#include "framework/controls/edit_box.h"
#include "framework/transaction/transaction.h"
#include "staff/staff.h"
#include "telemarketing/telemarketing.h"
#include "users/users.h"

namespace crm {

namespace {

/// Counts one more contact of a company. The database adds it, so that two made at the same time both count.
bool pcontroltelem(int company)
{
    // From a count of 4, two simultaneous contacts give 5 and then 6. Reading 4 first and writing
    // back 5 from both would lose one.
    return writeAndCommit(
        {{"P00032", "UPDATE [EMPRESA] SET [EmpTelSN] = [EmpTelSN] + 1 WHERE [EmpId] = ?", {company}}});
}

/// Keeps one telemarketing contact, always under the company that its caller names.
class CT2 final : public Transaction {
public:
    explicit CT2(int company)
        : Transaction({.object = 2,
                       .caption = "Tele Marketing",
                       .table = "TELEMARKETING",
                       .level = 2,
                       .closesAfterInsert = true}),
          av7empid(company)
    {
        Lookup companyName = companyLookup();
        companyName.fills = {{"EmNom", &a155emnom}};
        mustExist(a2empid, companyName);
        mustExist(a16prodid, productLookup());
        mustExistInAll(a81usuid, userLookups());
        mustExist(a226estcod, {.table = "ESTADO", .key = "EstCod", .caption = "Estado"});
    }

private:
    void recordStarted() override
    {
        a2empid.set(av7empid);
        // The date field is disabled, so a new contact takes the current day and the user can't
        // change it.
        a15telefec.set(QDate::currentDate());
    }

    // Replaces the loaded company with the caller's, so an update is saved under that one. The
    // stored date is left alone.
    void recordLoaded() override { a2empid.set(av7empid); }

    // Updates and deletes succeed here without touching the count, so deleting a contact does not
    // lower it. For an insert, a failed count is passed back as false.
    bool After(Mode mode) override { return mode != Mode::INS || pcontroltelem(av7empid); }

    const int av7empid;

    IdentityKey a14telecod{this, "TeleCod"};
    NumberField a2empid{this, "EmpId", {.label = "Empresa Id", .enabled = false}};
    TextField a155emnom{this, {.label = "Nombre", .length = 50, .enabled = false}};
    DateField a15telefec{this, "TeleFecha", {.label = "Fecha", .enabled = false}};
    CVlComboBox a16prodid{this, "ProdId", {.label = "Producto"}, productChoices()};
    CVlComboBox a81usuid{this, "UsuId", {.label = "Usuario"}, staffChoices()};
    CVlComboBox a226estcod{this, "EstCod", {.label = "Estado"}, contactStateChoices()};
    CVLEditBox a18telecom{this, "TeleComen", {.label = "Comentario", .length = 150}};
};

} // namespace

void ttelemarketing(int contact, Mode mode, int company)
{
    CT2(company).run(mode, contact);
}

} // namespace crm
