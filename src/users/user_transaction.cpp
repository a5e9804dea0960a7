/*
 * Keeps the rows of USUARIO, whose key is the code of a staff member, and offers other
 * transactions the lookups that check such a code.
 */
#include "framework/transaction/transaction.h"
#include "platform/crypto/password_hash.h"
#include "staff/staff.h"
#include "users/users.h"

namespace crm {

namespace {

/// A box for a new password. The column holds only its hash, which is never shown.
class PasswordField final : public TextField {
public:
    PasswordField(ControlOwner* owner, const QString& column, const FieldOptions& options)
        : TextField(owner, column, options)
    {
        hideTyping();
    }

private:
    void showStored(const Value&) override { reset(); }

    std::optional<Value> valueToWrite() const override
    {
        // In an update, while vl_field_saved holds, the stored hash goes back as it was. Hashing
        // the text instead would replace the password, because showStored has reset the box.
        const bool keepsPassword = form().mode() == Mode::UPD && vl_field_saved;
        return keepsPassword ? stored : hashPassword(text());
    }
};

/// Makes a staff member a user, and keeps their password and alarm flag.
class CT12 final : public Transaction {
public:
    CT12() : Transaction({.object = 12, .caption = "Usuario", .table = "USUARIO", .level = 11, .browses = true})
    {
        mustExist(a81usuid, {.table = "PERSONAL", .key = "Percod", .caption = "Usuarios Sub"});
        // Rows in these three tables point to the user by UsuId and would be left dangling by a
        // delete.
        refuseDeleteWhileUsedBy("ALARMA", "UsuId", "Alarma");
        refuseDeleteWhileUsedBy("LLAMADA", "UsuId", "Llamada");
        refuseDeleteWhileUsedBy("TELEMARKETING", "UsuId", "Tele Marketing");
    }

private:
    CVlComboBox a81usuid{this, "UsuId", {.label = "Nombre"}, staffChoices()};
    PasswordField a103usupsw{this, "UsuPswd", {.label = "Password", .length = 50, .width = 34}};
    HiddenField a104usukey{this, "UsuKey", QString()};
    TextField a83usureca{this, "UsuRecAlarm", {.label = "RecibirAlarma", .length = 1}};
};

} // namespace

void tusuario(Mode mode, int user)
{
    CT12().run(mode, user);
}

std::vector<Lookup> userLookups()
{
    // Both lookups take the same code, since UsuId holds a Percod.
    return {{.table = "USUARIO", .key = "UsuId", .caption = "Usuario"},
            {.table = "PERSONAL", .key = "Percod", .caption = "Usuario"}};
}

} // namespace crm
