/*
 * Drives the user and alarm screens by keyboard, mouse and menu, then checks what reached the
 * database. The fixture seeds people and users through `other`; each test acts through `user`,
 * reads the form or list back, and uses `other` again to inspect stored rows or to change them
 * behind the open form. Tests run once per value of bothEngines(), and expected ids rely on the
 * order of the seed rows.
 */
#include "platform/crypto/password_hash.h"
#include "shell/data/server_clock.h"
#include "support/screens/screen_test.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

namespace crm {

namespace {

/// Carla and Beto are users; Ana and Dora are not.
class Users : public ScreenTest {
protected:
    Users()
    {
        // Insertion order fixes the ids the tests use: Carla 1, Beto 2, Ana 3, Dora 4.
        other.run("INSERT INTO [PERSONAL] ([PerNom]) VALUES ('Carla'), ('Beto'), ('Ana'), ('Dora')");
        other.run("INSERT INTO [USUARIO] ([UsuId], [UsuPswd], [UsuKey], [UsuRecAlarm]) VALUES "
                  "(1, 'hash of Carla', 'key', 'S'), (2, 'hash of Beto', '', 'N')");
    }

    QString storedPassword(int id)
    {
        return other.value("SELECT [UsuPswd] FROM [USUARIO] WHERE [UsuId] = ?", {id}).toText();
    }

    QString form() const
    {
        return user.shown("Nombre") + "|" + user.shown("Password") + "|" + user.shown("RecibirAlarma");
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, Users, bothEngines(), engineName);

TEST_P(Users, APasswordIsNeitherShownNorCopiedAndOnlyItsHashIsStored)
{
    user.menu("Utitlitarios", "Usuarios");
    user.press("Ins Return");
    user.type("contraseña");
    // displayText() is what the line edit paints, so this checks the masking; the reference cast
    // throws if the widget is of another type.
    EXPECT_FALSE(dynamic_cast<QLineEdit&>(user.widget("Password")).displayText().contains("contraseña"));
    QGuiApplication::clipboard()->setText("as it was");
    user.press("Ctrl+A Ctrl+C Return");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "as it was");
    user.type("S");
    user.press("Return");
    // Saving leaves the insert form open and cleared, back on Ana, the first name alphabetically.
    EXPECT_EQ(form(), "Ana||");
    EXPECT_TRUE(passwordMatches("contraseña", storedPassword(3)));

    user.pick("Nombre", "Dora");
    user.click("Confirmar");
    // An insert with no password typed still stores a hash, that of the empty string.
    EXPECT_TRUE(passwordMatches("", storedPassword(4)));
    user.press("Esc");
    EXPECT_THAT(user.rows(), ElementsAre("1|Carla|S", "2|Beto|N", "3|Ana|S", "4|Dora|"));
}

TEST_P(Users, AnUpdateChangesThePasswordOnlyWhenOneWasTyped)
{
    user.menu("Utitlitarios", "Usuarios");
    user.click("Actualizar");
    user.fill("Password", "descartada");
    // Going back to the name and leaving it again reloads the record, hence the question about
    // discarding the typed password.
    user.press("Shift+Tab Tab");
    EXPECT_EQ(user.yes(), "¿Descarta modificaciones? (S/N)");
    EXPECT_EQ(form(), "Carla||S");
    user.fill("RecibirAlarma", "X");
    user.press("Return");
    // With the password left blank, both the hash and its key stay as seeded while the alarm flag
    // changes.
    EXPECT_THAT(other.rows("SELECT [UsuPswd], [UsuKey], [UsuRecAlarm] FROM [USUARIO] WHERE [UsuId] = 1"),
                ElementsAre("hash of Carla|key|X"));

    user.click("Actualizar");
    user.fill("Password", "nueva");
    user.menu("Acciones", "Eliminar");
    EXPECT_EQ(user.focus(), "Nombre");
    user.press("Tab");
    // Refusing to discard keeps the typed password, which the next confirm then stores.
    user.no();
    user.click("Confirmar");
    EXPECT_TRUE(passwordMatches("nueva", storedPassword(1)));
}

TEST_P(Users, APasswordChangedElsewhereIsNotOverwritten)
{
    user.menu("Utitlitarios", "Usuarios");
    user.click("Actualizar");
    user.press("Return");
    // Without a WHERE this changes both users, including the one open in the form.
    other.run("UPDATE [USUARIO] SET [UsuPswd] = 'newer hash'");
    user.click("Confirmar");
    EXPECT_EQ(user.dismiss(), "USUARIO fue modificada.");
    // The first confirm only reported the conflict; the second saves and returns to the list,
    // leaving the newer hash because no password was typed.
    user.click("Confirmar");
    EXPECT_EQ(user.screen(), "Usuarios");
    EXPECT_EQ(storedPassword(1), "newer hash");
}

TEST_P(Users, OnlyAnInsertMovesBetweenUsers)
{
    user.menu("Utitlitarios", "Usuarios");
    // Down picks another name, so the form has a change to discard before Ctrl+Home can move.
    user.press("Ins Down Ctrl+Home");
    EXPECT_EQ(user.yes(), "¿Descarta modificaciones? (S/N)");
    user.press("F8");
    EXPECT_EQ(form(), "Beto||");
    // Movement follows users by id, not people by name: F8 went from Carla to Beto, F7 goes back,
    // and inserting Carla again is refused.
    user.press("F7 Return");
    EXPECT_EQ(user.dismiss(), "Ya existe el registro");
    EXPECT_EQ(form(), "Carla||");
    user.press("Esc");

    user.click("Desplegar");
    user.press("F8");
    EXPECT_EQ(form(), "Carla||S");
    user.press("Esc");

    user.click("Actualizar");
    user.press("Ctrl+End");
    EXPECT_EQ(form(), "Carla||S");
    user.click("Confirmar");
    EXPECT_THAT(user.rows(), ElementsAre("1|Carla|S", "2|Beto|N"));
}

TEST_P(Users, AUserIsKeptWhileAnAlarmACallOrAContactNamesThem)
{
    const QStringList referrers{"Alarma", "Llamada", "Tele Marketing"};
    // Turns a caption into its table name: "Tele Marketing" becomes [TELEMARKETING].
    const auto tableOf = [](const QString& caption) { return "[" + caption.toUpper().remove(' ') + "]"; };
    for (const QString& caption : referrers)
        other.run("INSERT INTO " + tableOf(caption) + " ([UsuId]) VALUES (1)");
    user.menu("Utitlitarios", "Usuarios");
    for (const QString& caption : referrers) {
        user.press("Del");
        EXPECT_EQ(user.dismiss(), "Eliminación no válida, hay información en " + caption);
        // Referrers are reported one at a time in list order, so removing this row lets the next
        // Del name the following table.
        other.run("DELETE FROM " + tableOf(caption));
    }
    user.press("Del");
    user.yes();
    EXPECT_THAT(user.rows(), ElementsAre("2|Beto|N"));
}

TEST_P(Users, AnAlarmIsForAUserAndKeepsTheDayOnWhichItWasRecorded)
{
    other.run("INSERT INTO [ALARMA] ([AlarmFec], [UsuId]) VALUES (?, 1)", {QDate(2020, 3, 15)});
    const QString today = vlsvr("Date").toDate().toString("dd/MM/yy");
    user.menu("Utitlitarios", "Alarmas");
    user.press("Ins Return");
    // The form starts on Ana, who is a person but not a user.
    EXPECT_EQ(user.dismiss(), R"(No existe "Usuario"..)");
    user.pick("Usuario", "Carla");
    user.press("Return");
    EXPECT_EQ(user.shown("Usuario"), "Ana");
    EXPECT_EQ(user.shown("Fecha"), today);
    user.press("Esc");

    user.click("Actualizar");
    // Up moves from Carla to Beto, so the row's user becomes 2 while its 2020 date stays.
    user.press("Up Return");
    EXPECT_THAT(user.rows(), ElementsAre("1|2|15/03/20", "2|1|" + today));
}

} // namespace crm
