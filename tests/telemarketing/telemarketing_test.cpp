#include "telemarketing/telemarketing.h"

#include "platform/ui/application_frame.h"
#include "shell/messages.h"
#include "support/screens/screen_test.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QWindow>

#include <thread>

namespace crm {

/// Three companies, two states, two products, and two staff members of whom only the second is a user.
class Telemarketing : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        other.run("INSERT INTO [RUBRO] ([RubroDscp]) VALUES ('Farmacia'), ('Taller')");
        // Solano starts at 99 with no contact recorded, so that adding one to the number can be
        // told from counting the rows again.
        other.run("INSERT INTO [EMPRESA] ([EmNom], [RubroId], [EmpCliSN], [EmpTelSN])"
                  " VALUES ('Sol', 1, 'S', 0), ('Solano', 2, 'N', 99), ('El Sol', 2, 'S', 0)");
        other.run("INSERT INTO [ESTADO] ([EstDesc]) VALUES ('Interesado'), ('Rechazado')");
        other.run("INSERT INTO [PRODUCTO] ([ProdNom]) VALUES ('Caja'), ('Stock')");
        other.run("INSERT INTO [PERSONAL] ([PerNom]) VALUES ('Ana'), ('Beto')");
        other.run("INSERT INTO [USUARIO] ([UsuId]) VALUES (2)");
    }

    void addContact(int company, const QString& date, int state, int product)
    {
        // Nothing is looked up here, so a test may name a product that does not exist. A blank
        // date gives an invalid QDate, for a contact without a day.
        other.run(
            "INSERT INTO [TELEMARKETING] ([EmpId], [TeleFecha], [EstCod], [ProdId], [UsuId]) VALUES (?, ?, ?, ?, 2)",
            {company, QDate::fromString(date, Qt::ISODate), state, product});
    }

    void openList() { user.menu("TeleMarketing", "Empresas"); }
    Value countOf(int company) { return other.value("SELECT [EmpTelSN] FROM [EMPRESA] WHERE [EmpId] = ?", {company}); }
};
INSTANTIATE_TEST_SUITE_P(, Telemarketing, bothEngines(), engineName);

TEST_P(Telemarketing, ANewContactIsCountedAndTheCountNeverFalls)
{
    openList();
    user.press("Down F2");
    EXPECT_EQ(user.screen(), "Solano");
    user.press("Ins");
    EXPECT_EQ(user.shown("Nombre"), "Solano");
    user.click("Confirmar");
    EXPECT_EQ(user.dismiss(), R"(No existe "Usuario"..)");
    user.press("Down Tab Tab");
    user.type("Llamar el lunes");
    // Leaving the comment with Tab saves the contact, without a click on Confirmar.
    user.press("Tab");
    const QString today = QDate::currentDate().toString("dd/MM/yy");
    EXPECT_THAT(user.rows(), ElementsAre("1|Caja|" + today + "|Beto|Interesado|Llamar el lunes"));
    EXPECT_EQ(countOf(2), 100);

    // Neither a change nor a deletion touches the number: it is still 100 after the reload below,
    // though no contact is left.
    user.click("Modifi");
    user.click("Confirmar");
    user.press("Del");
    user.yes();
    EXPECT_THAT(user.rows(), IsEmpty());
    user.press("Esc");
    EXPECT_EQ(user.currentRow(), "2|Solano|||Taller||99|2|Solano") << "closing the history reloads nothing";
    user.press("F5 Down");
    EXPECT_EQ(user.currentRow(), "2|Solano|||Taller||100|2|Solano");
}

TEST_P(Telemarketing, AContactThatCannotBeCountedIsNotKept)
{
    user.open([] { ttelemarketing(0, Mode::INS, 1); });
    user.pick("Usuario", "Beto");
    // Makes just one of the two writes impossible: the contact still has its table, but the number
    // has lost its column.
    other.run("ALTER TABLE [EMPRESA] RENAME COLUMN [EmpTelSN] TO [Gone]");
    user.click("Confirmar");
    EXPECT_TRUE(user.dismiss().startsWith("Error:"));
    EXPECT_THAT(other.rows("SELECT [TeleCod] FROM [TELEMARKETING]"), IsEmpty());

    other.run("ALTER TABLE [EMPRESA] RENAME COLUMN [Gone] TO [EmpTelSN]");
    // The screen is still open with its input, so the same contact can be confirmed again.
    user.click("Confirmar");
    EXPECT_THAT(other.rows("SELECT [EmpId], [UsuId] FROM [TELEMARKETING]"), ElementsAre("1|2"));
    EXPECT_EQ(countOf(1), 1);
}

TEST_P(Telemarketing, TheCountWaitsForACompanyThatAnotherUserHolds)
{
    if (GetParam() == Engine::SQLite)
        GTEST_SKIP() << "A lock covers the whole file, so it refuses the contact itself.";
    // Well beyond the 1.5 seconds for which the lock is held, so that the wait ends in a saved
    // contact and not in a refusal.
    lockPatience = std::chrono::seconds(10);
    user.open([] { ttelemarketing(0, Mode::INS, 1); });
    user.pick("Usuario", "Beto");
    other.lock("EMPRESA");
    std::thread later([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        other.release();
    });
    user.click("Confirmar");
    later.join();
    EXPECT_THAT(other.rows("SELECT [EmpId] FROM [TELEMARKETING]"), ElementsAre("1"));
    EXPECT_EQ(countOf(1), 1);
}

TEST_P(Telemarketing, AnotherUsersCommentIsNeitherOverwrittenNorCut)
{
    addContact(1, "2026-03-01", 1, 1);
    user.open([] { ttelemarketing(1, Mode::UPD, 1); });
    const QString longComment(200, u'x');
    other.run("UPDATE [TELEMARKETING] SET [TeleComen] = ?", {longComment});
    // Refused because the row changed after the screen had read it. The second Confirmar stores
    // the new state and must leave all 200 characters of the comment.
    user.click("Confirmar");
    EXPECT_EQ(user.dismiss(), "TELEMARKETING fue modificada.");

    user.pick("Estado", "Rechazado");
    user.click("Confirmar");
    EXPECT_THAT(other.rows("SELECT [TeleFecha], [EstCod], [TeleComen] FROM [TELEMARKETING]"),
                ElementsAre("2026-03-01|2|" + longComment));
}

TEST_P(Telemarketing, TheHistoryIsOfTheTypedKeyAndNoContactIsAddedWithoutACompany)
{
    addContact(1, "2026-03-01", 1, 1);
    openList();
    user.press("Return Return Return Return Return Return"); // "Rubro" is passed over.
    // No company has key 12, yet the history keeps the title "Sol" of the row it was opened from.
    user.type("12");
    user.press("F2");
    EXPECT_EQ(user.shown("Empresa"), "12");
    EXPECT_THAT(user.rows(), IsEmpty());
    user.press("Ins");
    EXPECT_EQ(user.dismiss(), R"(No existe "Empresa"..)");
    EXPECT_EQ(user.screen(), "Sol");
}

TEST_P(Telemarketing, TheHistoryListsContactsInTheOrderTheyWereRecorded)
{
    addContact(1, "2026-03-09", 1, 1);
    addContact(1, "2026-03-01", 2, 2); // Recorded later for an earlier day.
    user.open([] { wdettelememp(1, "Sol"); });
    EXPECT_THAT(user.rows(), ElementsAre("1|Caja|09/03/26|Beto|Interesado|", "2|Stock|01/03/26|Beto|Rechazado|"));
}

TEST_P(Telemarketing, TheHistoryIsTitledWithTheNameGivenEvenABlankOne)
{
    addContact(1, "2026-03-09", 1, 1);
    // A null name and one of spaces must both reach the title as they are, and not give way to the
    // stored name, "Sol".
    for (const QString& name : {QString(), QString("   ")}) {
        user.open([name] { wdettelememp(1, name); });
        EXPECT_EQ(user.rowCount(), 1);
        EXPECT_EQ(user.screen(), name);
        user.press("Esc");
    }
}

TEST_P(Telemarketing, LatestMeansTheNewestContactThatMatches)
{
    addContact(1, "2026-03-02", 1, 2);
    addContact(1, "2026-03-01", 1, 1); // A higher key, but older.
    addContact(1, "2026-03-09", 2, 1);
    addContact(2, "2026-03-05", 1, 2);
    addContact(2, "2026-03-05", 1, 1); // The same day, but later.
    addContact(3, "2026-03-01", 2, 2);
    addContact(3, "", 1, 2);
    addContact(3, "2026-03-09", 2, 7); // Its product is gone.
    openList();

    user.pick("Producto", "Stock");
    // The filter applies before the newest is chosen: Sol's contact of 9 March is for Caja, so the
    // one of 2 March is shown. For El Sol, the dated contact wins over the undated one, although
    // that has the higher key.
    EXPECT_THAT(user.rows(), ElementsAre("1|Sol||Interesado|Stock|Farmacia", "2|Solano||Interesado|Stock|Taller",
                                         "3|El Sol||Rechazado|Stock|Taller"));
    user.pick("Estados", "Rechazado");
    EXPECT_THAT(user.rows(), ElementsAre("3|El Sol||Rechazado|Stock|Taller"));
    user.pick("Producto", "Todos");
    user.pick("Estados", "Interesado");
    // Solano has two contacts on 5 March, and the higher key, for Caja, wins. El Sol's one
    // interested contact has no date and is listed all the same.
    EXPECT_THAT(user.rows(), ElementsAre("1|Sol||Interesado|Stock|Farmacia", "2|Solano||Interesado|Caja|Taller",
                                         "3|El Sol||Interesado|Stock|Taller"));
}

TEST_P(Telemarketing, CompanyFiltersHoldInBothViewsAndAllResetsTheDropDowns)
{
    for (const int company : {1, 2, 3})
        addContact(company, "2026-03-01", 1, 1);
    openList();
    // Matches the start of the name in either case: Sol and Solano, but not El Sol.
    user.fill("Empresa", "sol");
    user.press("Tab");
    EXPECT_EQ(user.rowCount(), 2);
    user.pick("Rubro", "Taller");
    EXPECT_THAT(user.rows(), ElementsAre("2|Solano|||Taller||99|2|Solano"));
    // Switches to the contact view, which must keep the filters on name and "Rubro".
    user.pick("Estados", "Interesado");
    EXPECT_THAT(user.rows(), ElementsAre("2|Solano||Interesado|Caja|Taller"));
    user.pick("Clientes", "Cliente");
    EXPECT_EQ(user.status(), "No hay registros que cumplan la condición");

    user.pick("Producto", "Todos");
    for (const char* filter : {"Rubro", "Estados", "Clientes", "Producto"})
        EXPECT_EQ(user.shown(filter), "Todos") << filter;
    EXPECT_EQ(user.rowCount(), 2) << "the name still filters";
    EXPECT_EQ(user.status(), "");
    EXPECT_TRUE(user.sees("Agregar"));
}

TEST_P(Telemarketing, AnEmptyViewLooksAgainWhenTheUserComesToIt)
{
    openList();
    user.pick("Producto", "Caja");
    EXPECT_THAT(user.rows(), IsEmpty());
    addContact(1, "2026-03-01", 1, 1);
    // Moving on with Tab is enough to load the list again; no F5 is pressed.
    user.press("Tab");
    EXPECT_EQ(user.rowCount(), 1);
}

TEST_P(Telemarketing, TheLimitCountsCompaniesAndNotTheirContacts)
{
    insertMany("EMPRESA", "[EmNom], [RubroId]", "'Luna', 1", 9998);
    // With the three from SetUp() there are 10001 companies. These contacts and the next one make
    // 10001 too, but they belong to only 10000 companies, so no message appears.
    insertMany("TELEMARKETING", "[EmpId], [EstCod], [ProdId]", "n, 1, 1", 10000);
    addContact(1, "2026-03-01", 1, 1);
    openList();
    user.pick("Estados", "Interesado");
    EXPECT_EQ(user.rowCount(), 10000);

    // Now 10001 companies match: the message appears, and the list ends at row 10000.
    addContact(10001, "2026-03-01", 1, 1);
    user.press("F5");
    EXPECT_EQ(user.dismiss(), "Número de lineas excedió el límite de10000");
    user.press("Ctrl+Home");
    EXPECT_EQ(user.dismiss(), "Número de lineas excedió el límite de10000") << "passing the name filter reloads";
    user.press("Ctrl+End");
    EXPECT_EQ(user.currentRow(), "10000|Luna||Interesado|Caja|Farmacia");
}

TEST_P(Telemarketing, EscapeDuringALoadAsksAndCancelsThatLoadAlone)
{
    addContact(1, "2026-03-01", 1, 1);
    addContact(2, "2026-03-01", 1, 1);
    openList();
    user.pick("Estados", "Interesado");
    // With no delay, even a load of two rows looks for Esc. The old value comes back when the test
    // ends, however it ends.
    const QScopedValueRollback everyLoadIsLong(cancelCheckDelay, std::chrono::milliseconds(0));
    const auto reloadWithEscapeWaiting = [this] {
        user.open([] {
            // Posted before the refresh starts, so that the key is in the queue while the rows
            // load.
            QCoreApplication::postEvent(workspace().frame().windowHandle(),
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
            workspace().active()->MB_Local_Run("VL_REFRESH");
        });
    };

    reloadWithEscapeWaiting();
    EXPECT_EQ(user.no(), "¿Cancela el programa? (S/N)");
    EXPECT_EQ(user.rowCount(), 2);

    reloadWithEscapeWaiting();
    user.yes();
    EXPECT_EQ(user.screen(), "Empresas");
    EXPECT_LT(user.rowCount(), 2);
    // The cancellation ends with its own load: the next one is complete.
    user.press("F5");
    EXPECT_EQ(user.rowCount(), 2);
}

TEST_P(Telemarketing, TheContactViewHasNoCompanyButtonsAndActsOnItsOwnRow)
{
    addContact(2, "2026-03-01", 1, 1);
    addContact(3, "2026-03-01", 1, 1);
    openList();
    user.pick("Estados", "Interesado");
    EXPECT_FALSE(user.sees("Agregar"));
    user.press("Shift+Tab Shift+Tab Shift+Tab");
    EXPECT_EQ(user.focus(), "Ayuda");

    // The first row here is Solano, as Sol has no contact; a row taken from the company view would
    // open Sol.
    user.press("Ctrl+Home F2");
    EXPECT_EQ(user.screen(), "Solano");
    user.press("Esc");
    // The contacts go behind the list's back, so Del has to take company 2 from the row on the
    // screen.
    other.run("DELETE FROM [TELEMARKETING]");
    user.press("Del");
    user.yes();
    EXPECT_THAT(other.rows("SELECT [EmpId] FROM [EMPRESA] ORDER BY [EmpId]"), ElementsAre("1", "3"));

    user.press("Del");
    EXPECT_EQ(user.dismiss(), "No se encontró el registro");
}

} // namespace crm
