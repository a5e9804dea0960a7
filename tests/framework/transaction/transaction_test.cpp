/*
 * Plays a user at data-entry screens while a second connection, other, changes, locks or reads the
 * same database. BoundTransaction covers screens opened in a given mode on one record, whose key
 * the database assigns; FreeTransaction covers a screen where the typed key selects the record and
 * the mode. The tests follow a record from reading through typing to confirming, and step in
 * between to check that an outdated, locked or referenced row is refused. Expected keys and rows
 * depend on the data that the fixtures start with.
 */
#include "catalogs/geography/geography.h"
#include "framework/bars/status_toolbar.h"
#include "framework/form/workspace.h"
#include "framework/transaction/transaction.h"
#include "support/screens/screen_test.h"

#include <QLabel>

namespace crm {

namespace {

const QString discard = "¿Descarta modificaciones? (S/N)";
const QString notFound = "No se encontró el registro";
const QString reallyDelete = "Realmente desea eliminar estos datos?";

/// The protocol, on the city screen: a key that the database gives, a text, and a drop-down list as the last field.
class BoundTransaction : public ScreenTest {
protected:
    BoundTransaction()
    {
        // On a new database both tables number their rows from 1, so the tests count on
        // departments 1 and 2 and cities 1 and 2, and the next city becomes 3.
        other.run("INSERT INTO [DEPARTATLOCALIDAD] ([DeparDes]) VALUES ('Central'), ('Itapúa')");
        other.run("INSERT INTO [CIUDAD] ([CiuDes], [DeparCod]) VALUES ('Luque', 1), ('Hohenau', 2)");
    }

    void open(Mode mode, int key = 1)
    {
        user.open([=] { tciudad(mode, mode == Mode::INS ? 0 : key); });
    }
    bool isOpen() const { return user.screen() == "Ciudad"; }
    QStringList cities() { return other.rows("SELECT [CiudId], [CiuDes], [DeparCod] FROM [CIUDAD] ORDER BY [CiudId]"); }
};

class Resident final : public Transaction {
public:
    Resident() : Transaction({.object = 9002, .caption = "Residente", .table = "EMPRESA", .browses = true})
    {
        // The rule is set in the constructor's body because it refers to city and place, which are
        // initialised before the body runs. It ties CiudId to an existing city and copies that
        // city's name into place, which has no column of its own.
        mustExist(city, {.table = "CIUDAD", .key = "CiudId", .caption = "Ciudad", .fills = {{"CiuDes", &place}}});
    }

private:
    IdentityKey key{this, "EmpId"};
    NumberField city{this, "CiudId", {.label = "Ciudad"}};
    TextField place{this, "", {.label = "Localidad", .enabled = false}};
    TextField name{this, "EmNom", {.label = "Nombre"}};
};

class ServiceType final : public Transaction {
public:
    ServiceType() : Transaction({.object = 9001, .caption = "Tipo", .table = "TIPOSERVICIOS"}) {}

private:
    // Unlike the identity key above, this number is typed by the user, which lets the screen
    // choose between insert and update.
    NumberField key{this, "TipServID", {.label = "Código"}};
    TextField description{this, "TipServDsc", {.label = "Nombre", .length = 30}};
};

/// A new database has the service types 1 to 4.
class FreeTransaction : public ScreenTest {
protected:
    FreeTransaction() { user.open(showScreen<ServiceType>); }
    QString record() const { return user.mode() + " " + user.shown("Código") + " " + user.shown("Nombre"); }
};

} // namespace

// Runs each test of the fixture once for every engine that bothEngines supplies.
INSTANTIATE_TEST_SUITE_P(, BoundTransaction, bothEngines(), engineName);
INSTANTIATE_TEST_SUITE_P(, FreeTransaction, bothEngines(), engineName);

TEST_P(BoundTransaction, EveryWayOfConfirmingInsertsCommitsAndStartsANewRecord)
{
    open(Mode::INS);
    EXPECT_EQ(user.mode(), "Insertar");
    EXPECT_FALSE(user.sees("CiudId"));
    // The first two ways confirm by leaving the last field, so they need two key presses: one for
    // the text and one for the list.
    const Action ways[] = {[&] { user.press("Tab Tab"); }, [&] { user.press("Return Return"); },
                           [&] { user.click("Confirmar"); }, [&] { user.menu("Acciones", "Confirmar"); }};
    for (int key = 3; const Action& confirm : ways) {
        // The apostrophe checks that the text reaches the database as a value and does not end an
        // SQL string. The department is left alone, and the 1 expected below is what a new record
        // starts with.
        user.type("O'Leary");
        confirm();
        EXPECT_EQ(cities().last(), QString("%1|O'Leary|1").arg(key++));
        EXPECT_EQ(user.shown("Descripción"), "");
        EXPECT_EQ(user.focus(), "Descripción");
    }

    user.type("Nunca");
    // Going backwards out of the first field does not confirm, so after Esc there are still the
    // two first cities and the four inserted above.
    user.press("Shift+Tab Shift+Tab");
    EXPECT_EQ(user.focus(), "Confirmar");
    user.press("Esc");
    EXPECT_EQ(cities().size(), 6);
}

TEST_P(BoundTransaction, APickInTheLastListIsCommittedAtOnceAndASecondUpdatesThatRow)
{
    open(Mode::INS);
    user.type("Areguá");
    user.pick("Departamento", "Itapúa");
    EXPECT_EQ(cities().last(), "3|Areguá|2");
    // The first pick has already inserted row 3, so the second must change that row and not add a
    // fourth.
    user.pick("Departamento", "Central");
    EXPECT_EQ(cities().last(), "3|Areguá|1");
    // An arrow key moves the choice to Itapúa, Tab confirms it, and leaving the field this way
    // also starts a new record.
    user.press("Down Tab");
    EXPECT_EQ(cities().last(), "3|Areguá|2");
    EXPECT_EQ(user.shown("Descripción"), "");
}

TEST_P(BoundTransaction, AnUpdateClosesTheWindowAndEscDropsIt)
{
    open(Mode::UPD);
    user.type("Perdido");
    user.press("Esc");
    open(Mode::UPD);
    EXPECT_EQ(user.shown("Descripción"), "Luque");
    user.type("Limpio");
    user.click("Confirmar");
    EXPECT_FALSE(isOpen());
    EXPECT_THAT(cities(), ElementsAre("1|Limpio|1", "2|Hohenau|2"));
}

TEST_P(BoundTransaction, AnotherUsersChangeRefusesTheUpdateAndIsShown)
{
    open(Mode::UPD);
    user.type("Mío");
    // The change falls between the screen's reading of the row and its confirm, which is refused
    // because the stored row is no longer the one that was read.
    other.run("UPDATE [CIUDAD] SET [CiuDes] = 'Suyo' WHERE [CiudId] = 1");
    user.click("Confirmar");
    other.run("UPDATE [CIUDAD] SET [DeparCod] = 2 WHERE [CiudId] = 1"); // No lock outlasts the refusal.
    EXPECT_EQ(user.dismiss(), "CIUDAD fue modificada.");
    EXPECT_EQ(user.shown("Descripción"), "Suyo");

    // The row is read again after the message, so the screen now works from both outside changes.
    // The second confirm passes and keeps department 2.
    user.fill("Descripción", "Mío");
    user.click("Confirmar");
    EXPECT_EQ(cities().first(), "1|Mío|2");
}

TEST_P(BoundTransaction, ALockedRowRefusesTheUpdate)
{
    open(Mode::UPD);
    user.type("Mío");
    // The other connection holds the row until release. The update is refused with a message, and
    // the typed name gives way to the stored one.
    other.lock("CIUDAD", "[CiudId] = 1");
    user.click("Confirmar");
    EXPECT_EQ(user.dismiss(), "CIUDAD reservado por otro");
    other.release();
    EXPECT_EQ(user.shown("Descripción"), "Luque");
}

TEST_P(BoundTransaction, AMissingRowClosesTheWindow)
{
    for (const Mode mode : {Mode::UPD, Mode::DLT}) {
        open(mode, 7);
        EXPECT_EQ(user.dismiss(), notFound);
        EXPECT_FALSE(isOpen());
    }
    open(Mode::UPD);
    other.run("DELETE FROM [CIUDAD] WHERE [CiudId] = 1");
    user.click("Confirmar");
    // Two messages follow: the update finds its row changed, and reading it again then finds no
    // row, which closes the window.
    EXPECT_EQ(user.dismiss(), "CIUDAD fue modificada.");
    EXPECT_EQ(user.dismiss(), notFound);
    EXPECT_FALSE(isOpen());
}

TEST_P(BoundTransaction, AFailedWriteSaysWhyAndKeepsWhatWasTyped)
{
    // The index makes a second "Luque" impossible. An insert reports the duplicate as an existing
    // record, an update as a general error, and both leave the typed text on the screen.
    other.run("CREATE UNIQUE INDEX one_name ON [CIUDAD] ([CiuDes])");
    open(Mode::INS);
    user.type("Luque");
    user.click("Confirmar");
    EXPECT_EQ(user.dismiss(), "Ya existe el registro");
    EXPECT_EQ(user.shown("Descripción"), "Luque");
    user.press("Esc");

    open(Mode::UPD, 2);
    user.type("Luque");
    user.click("Confirmar");
    EXPECT_TRUE(user.dismiss().startsWith("Error:"));
    EXPECT_EQ(user.shown("Descripción"), "Luque");
    EXPECT_THAT(cities(), ElementsAre("1|Luque|1", "2|Hohenau|2"));
}

TEST_P(BoundTransaction, ReturningToTheKeyAsksInAnUpdateAndKeepsAnInsert)
{
    open(Mode::UPD);
    user.type("Otro");
    // F8 leads back to the key, which would drop the typed name, so the screen asks first. No
    // keeps the text, while yes after Ctrl+Home reads the stored row again.
    user.press("Tab F8");
    EXPECT_EQ(user.no(), discard);
    EXPECT_EQ(user.shown("Descripción"), "Otro");
    user.press("Tab Ctrl+Home");
    EXPECT_EQ(user.yes(), discard);
    EXPECT_EQ(user.shown("Descripción"), "Luque");
    user.press("Esc");

    open(Mode::INS);
    user.type("Nuevo");
    // With an insert there is no stored row to return to: F7 asks nothing, the text stays, and two
    // tabs from the start confirm it.
    user.press("Tab F7 Tab Tab");
    EXPECT_EQ(cities().last(), "3|Nuevo|1");
}

TEST_P(BoundTransaction, DisplayShowsExactlyItsRowAndWritesNothing)
{
    open(Mode::DSP, 2);
    EXPECT_EQ(user.mode(), "DSP");
    EXPECT_EQ(user.shown("Departamento"), "Itapúa");
    EXPECT_FALSE(user.canUse("Descripción") || user.canUse("Confirmar"));
    // Neither menu entry may have an effect in display mode, and F8 must not move to another row.
    user.menu("Acciones", "Confirmar");
    user.menu("Acciones", "Eliminar");
    user.press("F8 Tab");
    EXPECT_EQ(user.focus(), "Cerrar");
    user.press("Return");

    // Key 0 matches no row, yet display mode shows blanks and no message.
    open(Mode::DSP, 0);
    EXPECT_EQ(user.shown("Descripción") + user.shown("Departamento"), "");
}

TEST_P(BoundTransaction, AStoredValueThatTheListLacksIsKeptAndRefused)
{
    // Department 9 does not exist, so the list shows blank and confirming is refused, although the
    // user changed nothing.
    other.run("UPDATE [CIUDAD] SET [DeparCod] = 9");
    open(Mode::UPD);
    user.press("Tab Tab");
    EXPECT_EQ(user.dismiss(), R"(No existe "Departamento"..)");
    EXPECT_EQ(user.shown("Departamento"), "");

    // The list was filled before this delete and still offers Itapúa. The choice is checked
    // against the database when it is confirmed, so it is refused and the stored 9 remains.
    other.run("DELETE FROM [DEPARTATLOCALIDAD] WHERE [DeparCod] = 2");
    user.pick("Departamento", "Itapúa");
    EXPECT_NE(user.dismiss(), User::nothing);
    user.press("Tab");
    EXPECT_NE(user.dismiss(), User::nothing);
    EXPECT_EQ(cities().first(), "1|Luque|9");
}

TEST_P(BoundTransaction, ADeleteAsksAndChecksAndAlwaysCloses)
{
    open(Mode::DLT);
    EXPECT_EQ(user.shown("Descripción"), "Luque");
    EXPECT_EQ(user.no(), reallyDelete);

    open(Mode::DLT);
    // The question is already on the screen, so the row has to be compared again after the answer;
    // the changed city is not deleted.
    other.run("UPDATE [CIUDAD] SET [CiuDes] = 'Suyo' WHERE [CiudId] = 1");
    user.yes();
    EXPECT_EQ(user.dismiss(), "CIUDAD fue modificada.");
    EXPECT_EQ(cities().size(), 2);

    open(Mode::DLT);
    user.yes();
    EXPECT_FALSE(isOpen());
    EXPECT_THAT(cities(), ElementsAre("2|Hohenau|2"));
}

TEST_P(BoundTransaction, ARefusedDeleteLeavesTheModeThatItsRefusalGives)
{
    // What the status toolbar's mode panel says once the window has closed.
    const auto modeLeft = [] { return workspace().vltb().findChild<QLabel*>("mode")->text().trimmed(); };
    const struct {
        QString otherUser; ///< While the question waits.
        bool confirmed;
        QString mode;
    } cases[] = {
        {{}, false, "Modificar"},
        {"UPDATE [CIUDAD] SET [CiuDes] = 'Suyo' WHERE [CiudId] = 1", true, "Eliminar"},
        {"INSERT INTO [EMPRESA] ([CiudId]) VALUES (1)", true, "Modificar"},
    };
    for (const auto& [otherUser, confirmed, mode] : cases) {
        open(Mode::DLT);
        if (!otherUser.isEmpty())
            other.run(otherUser);
        // The comma operator answers the question first and then takes the message that the
        // refusal gives; without a yes, the question itself is the message.
        const QString message = confirmed ? (user.yes(), user.dismiss()) : user.no();
        EXPECT_FALSE(isOpen()) << message.toStdString();
        EXPECT_EQ(modeLeft(), mode) << message.toStdString();
    }
    EXPECT_EQ(cities().size(), 2);
}

TEST_P(BoundTransaction, AReferenceMadeWhileTheQuestionWaitsRefusesTheDelete)
{
    open(Mode::DLT);
    // The company appears after the question was asked, so the delete has to look for references
    // once the user has said yes.
    other.run("INSERT INTO [EMPRESA] ([CiudId]) VALUES (1)");
    user.yes();
    EXPECT_EQ(user.dismiss(), "Eliminación no válida, hay información en Empresa");
    EXPECT_EQ(cities().size(), 2);
}

TEST_P(BoundTransaction, ARowDeletedSinceItsFieldWasCheckedRefusesTheConfirm)
{
    user.open([] { Resident().run(Mode::INS, 0); });
    user.type("2");
    user.press("Tab");
    user.type("Acme");
    // City 2 passed its check when the field was left. Confirming checks it once more, finds it
    // gone, and puts the focus back on the city so that another can be typed.
    other.run("DELETE FROM [CIUDAD] WHERE [CiudId] = 2");
    user.press("Tab");
    EXPECT_EQ(user.dismiss(), "No existe \"Ciudad\"..");
    EXPECT_EQ(user.focus(), "Ciudad");

    user.type("1");
    user.click("Confirmar");
    EXPECT_THAT(other.rows("SELECT [CiudId], [EmNom] FROM [EMPRESA]"), ElementsAre("1|Acme"));
}

TEST_P(BoundTransaction, ALookUpThatFindsNoRowShowsBlanks)
{
    // The two companies get keys 1 and 2, and the second refers to a city that does not exist.
    // Showing that row leaves the place blank without a message, whereas typing the same 9 by hand
    // gives one.
    other.run("INSERT INTO [EMPRESA] ([CiudId], [EmNom]) VALUES (1, 'Acme'), (9, 'Nadie')");
    user.open([] { Resident().run(Mode::UPD, 1); });
    EXPECT_EQ(user.shown("Localidad"), "Luque");
    user.press("F8");
    EXPECT_EQ(user.shown("Nombre") + user.shown("Localidad"), "Nadie");

    user.press("F7");
    EXPECT_EQ(user.shown("Localidad"), "Luque");
    user.fill("Ciudad", "9");
    user.press("Tab");
    EXPECT_EQ(user.dismiss(), "No existe \"Ciudad\"..");
    EXPECT_EQ(user.shown("Localidad"), "");
}

TEST_P(BoundTransaction, ADoubleClickOnConfirmInsertsOneRow)
{
    user.open([] { trubro(Mode::INS, 0); });
    user.type("Comercio");
    // The first click inserts the row and starts a new record; the second must not insert that
    // empty record as well.
    user.doubleClick("Confirmar");
    EXPECT_THAT(other.rows("SELECT [RubroDscp] FROM [RUBRO]"), ElementsAre("Comercio"));
}

TEST_P(BoundTransaction, AReferringTableThatCannotBeReadRefusesTheDelete)
{
    // Without the table nobody can tell whether the city is in use. The delete reports the read
    // error and then refuses, as if a reference had been found.
    other.run("DROP TABLE [EMPRESA]");
    open(Mode::DLT);
    EXPECT_TRUE(user.dismiss().startsWith("Error:"));
    EXPECT_EQ(user.dismiss(), "Eliminación no válida, hay información en Empresa");
}

TEST_P(FreeTransaction, TheTypedKeyDecidesBetweenInsertAndUpdate)
{
    EXPECT_EQ(record(), "Modificar 1 Contrato");
    user.type("9");
    user.press("Tab");
    user.type("Visita");
    // Going back to the key and leaving it unchanged must keep both the insert and the typed name,
    // without a question.
    user.press("Shift+Tab Tab");
    EXPECT_EQ(record(), "Insertar 9 Visita");
    user.press("Tab");
    EXPECT_EQ(record(), "Insertar 0 ");

    user.type("9");
    user.press("Tab");
    user.type("Reclamo");
    // Key 9 was inserted above, so this is now an update. Moving to key 2 would lose the typed
    // text; the answer no restores key 9, and the next Tab saves "Reclamo" there.
    user.fill("Código", "2");
    user.press("Tab");
    EXPECT_EQ(user.no(), discard);
    user.press("Tab");
    EXPECT_EQ(record(), "Modificar 9 Reclamo");
    EXPECT_EQ(other.value("SELECT [TipServDsc] FROM [TIPOSERVICIOS] WHERE [TipServID] = 9"), "Reclamo");
}

TEST_P(FreeTransaction, MovesInKeyOrderAndStopsAtTheEnds)
{
    user.press("F7");
    EXPECT_EQ(record(), "Modificar 1 Contrato");
    // Ctrl+End goes to 4, F8 stays there because no row follows, and F7 goes back to 3.
    user.press("Ctrl+End F8 F7 Tab");
    EXPECT_EQ(record(), "Modificar 3 Instalacion");
    user.type("Otra");
    user.press("F8");
    EXPECT_EQ(user.no(), discard);
    EXPECT_EQ(record(), "Modificar 3 Otra");
    user.press("Ctrl+Home");
    user.yes();
    EXPECT_EQ(record(), "Modificar 1 Contrato");

    user.fill("Nombre", "Otra");
    // Row 1 has no row before it, but the typed text is still protected by the question.
    user.press("F7");
    EXPECT_EQ(user.no(), discard);
}

TEST_P(FreeTransaction, AKeyThatAnotherUserInsertedFirstKeepsWhatWasTyped)
{
    user.type("9");
    user.press("Tab");
    user.type("Mío");
    // Key 9 was free when it was typed and is taken by the time of the insert. The refusal leaves
    // mode, key and name as they were.
    other.run("INSERT INTO [TIPOSERVICIOS] VALUES (9, 'Suyo')");
    user.press("Return");
    EXPECT_EQ(user.dismiss(), "Ya existe el registro");
    EXPECT_EQ(record(), "Insertar 9 Mío");

    // Leaving the key again finds the other user's row, so the question comes up, and yes replaces
    // the typed name with the stored one.
    user.press("Shift+Tab Tab");
    EXPECT_EQ(user.yes(), discard);
    EXPECT_EQ(record(), "Modificar 9 Suyo");
}

TEST_P(FreeTransaction, AStoredRowZeroIsShownInPlaceOfAnEmptyRecord)
{
    user.type("0");
    user.press("Tab");
    user.type("Ninguno");
    user.press("Return");
    // After an insert the screen starts a new record with key 0. That row now exists, so it is
    // shown for updating, and the same happens after the last row is deleted.
    EXPECT_EQ(record(), "Modificar 0 Ninguno");

    user.press("Ctrl+End");
    user.menu("Acciones", "Eliminar");
    user.yes();
    EXPECT_EQ(record(), "Modificar 0 Ninguno");
}

TEST_P(FreeTransaction, ADeleteShowsTheNextRowOrANewRecord)
{
    user.press("F8");
    user.menu("Acciones", "Eliminar");
    other.run("UPDATE [TIPOSERVICIOS] SET [TipServDsc] = 'Suyo' WHERE [TipServID] = 2");
    user.no();
    // Even a declined delete reads the row again, which brings in the name that was changed while
    // the question waited.
    EXPECT_EQ(record(), "Modificar 2 Suyo");

    user.menu("Acciones", "Eliminar");
    user.yes();
    EXPECT_EQ(record(), "Modificar 3 Instalacion");

    // Row 2 was deleted above, so a delete aimed at the typed key finds nothing and gives a
    // message in place of the question.
    user.type("2");
    user.menu("Acciones", "Eliminar");
    EXPECT_EQ(user.dismiss(), notFound);

    // Row 4 is the last one. After its delete no row follows, so an empty new record appears.
    user.press("Ctrl+End");
    user.menu("Acciones", "Eliminar");
    user.yes();
    EXPECT_EQ(record(), "Insertar 0 ");
}

} // namespace crm
