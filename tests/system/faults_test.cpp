/*
 * Makes the database fail while a screen holds unsaved input, by ending its sessions or by capping
 * the size of the file. The tests expect a message, the input still in place, and a later Confirm
 * that saves it exactly once. `other` has a session of its own that survives the cut, so it can
 * change and check the tables while the program is cut off. `startTheServer` is meaningful only
 * after `stopTheServer`, which stores the setting it restores.
 */
#include "calls/call_procedures.h"
#include "catalogs/geography/geography.h"
#include "clients/make_client.h"
#include "shell/data/default_connection.h"
#include "shell/settings.h"
#include "system/contact_fixture.h"
#include "telemarketing/telemarketing.h"

namespace crm {
namespace {

using testing::HasSubstr;
using testing::Not;

class LostConnection : public ContactTest {
protected:
    LostConnection() { neverCheckIdleConnections(); }

    void cutTheConnection()
    {
        // Ends every session on the test's database except the one that runs this query. The
        // second argument waits up to 60,000 ms for each to end, so the next action does not race
        // with a session that is still closing.
        other.rows("SELECT pg_terminate_backend(pid, 60000) FROM pg_stat_activity "
                   "WHERE datname = current_database() AND pid <> pg_backend_pid()");
    }

    /// As a server does that stops: it ends every session, and then takes no new one.
    void stopTheServer()
    {
        cutTheConnection();
        // The real server keeps running; new connections are sent to port 1, where they are
        // refused. The good setting is kept in `server_`, so a second stop without a start in
        // between would overwrite it with the dead one.
        server_ = std::exchange(settings().database.connectionData, "SERVER=127.0.0.1;PORT=1");
    }
    void startTheServer() { settings().database.connectionData = server_; }

    /// Confirms as the server stops, again while it is down, and once it is back: one message each time it is down,
    /// and the fields still show what was typed.
    void confirmThroughAnOutage(const std::vector<std::pair<QString, QString>>& typed)
    {
        stopTheServer();
        // The first Confirm meets the session that was ended, and the second fails to open a new
        // one, hence the two different messages.
        user.click("Confirmar");
        EXPECT_THAT(onlyMessage(), HasSubstr("connection has been lost"));
        user.click("Confirmar");
        EXPECT_THAT(onlyMessage(), HasSubstr("Connection refused"));
        for (const auto& [field, text] : typed)
            EXPECT_EQ(user.shown(field), text);

        startTheServer();
        user.click("Confirmar");
        EXPECT_EQ(user.dismiss(), User::nothing);
    }

    /// The one message that the last action showed.
    std::string onlyMessage()
    {
        const QString message = user.dismiss();
        // The second `dismiss` proves that no other box followed. Had there been none at all, the
        // text returned would be "(no message)" and the caller's check would fail.
        EXPECT_EQ(user.dismiss(), User::nothing);
        EXPECT_EQ(fatalStops(), 0);
        return message.toStdString();
    }

private:
    QString server_;
};

// The cut relies on functions and views that belong to PostgreSQL.
INSTANTIATE_TEST_SUITE_P(, LostConnection, testing::Values(Engine::PostgreSQL), engineName);

TEST_P(LostConnection, AWriteSaysSoAndCanBeConfirmedAgain)
{
    user.open([] { trubro(Mode::INS, 0); });
    user.type("Salud");
    // The screen stays open for another new row after this insert, so the cut below hits a
    // connection that has already been used and committed.
    user.click("Confirmar");
    user.type("Bancos");
    cutTheConnection();
    user.click("Confirmar");
    EXPECT_THAT(user.dismiss().toStdString(), HasSubstr("connection"));
    EXPECT_EQ(user.shown("Descripcion"), "Bancos");

    user.click("Confirmar");
    // Exactly two rows: the refused attempt left nothing behind, and the second Confirm did not
    // insert twice.
    EXPECT_THAT(other.rows("SELECT [RubroDscp] FROM [RUBRO] ORDER BY [RubroId]"), ElementsAre("Salud", "Bancos"));
}

TEST_P(LostConnection, AWriteWhileTheServerIsDownSaysSoAndCanBeConfirmedOnceItIsBack)
{
    other.run("INSERT INTO [RUBRO] ([RubroDscp]) VALUES ('Salud')");
    user.open([] { trubro(Mode::UPD, 1); });
    user.fill("Descripcion", "Sanidad");
    confirmThroughAnOutage({{"Descripcion", "Sanidad"}});
    EXPECT_THAT(other.rows("SELECT [RubroDscp] FROM [RUBRO]"), ElementsAre("Sanidad"));
}

TEST_P(LostConnection, AConfirmThatReadsFirstSaysSoOnceAndSavesOnceTheServerIsBack)
{
    user.open([] { ttelemarketing(0, Mode::INS, 1); });
    user.fill("Comentario", "Llamar el lunes");
    // "Nombre" was not typed but came from company 1, and it too has to survive the failed reads.
    confirmThroughAnOutage({{"Comentario", "Llamar el lunes"}, {"Nombre", "Sol"}});
    EXPECT_THAT(other.rows("SELECT [TeleComen] FROM [TELEMARKETING]"), ElementsAre("Llamar el lunes"));
    EXPECT_EQ(uncountedContacts(), 0);
}

TEST_P(LostConnection, AListKeepsItsRowsAndAScreenThatCannotReadItsRowStaysShut)
{
    other.run("INSERT INTO [RUBRO] ([RubroDscp]) VALUES ('Salud')");
    user.menu("Utitlitarios", "Rubros");
    stopTheServer();
    // A reload, and a screen that opens on the current row.
    const std::function<void()> actions[] = {[&] { user.press("F5"); }, [&] { user.click("Actualizar"); }};
    for (const auto& act : actions) {
        act();
        EXPECT_THAT(onlyMessage(), HasSubstr("connection"));
        EXPECT_EQ(user.screen(), "Rubros");
        EXPECT_THAT(user.rows(), ElementsAre("1|Salud"));
        // A failed read must not pass for an empty table.
        EXPECT_THAT(user.status().toStdString(), Not(HasSubstr("No hay registros")));
    }

    // Written while the program is still cut off. The list learns of this second row when the user
    // returns from the "Rubro" screen, as the last check shows.
    other.run("INSERT INTO [RUBRO] ([RubroDscp]) VALUES ('Bancos')");
    startTheServer();
    user.click("Actualizar");
    EXPECT_EQ(user.screen(), "Rubro");
    EXPECT_EQ(user.shown("Descripcion"), "Salud");
    user.press("Esc");
    EXPECT_THAT(user.rows(), ElementsAre("1|Salud", "2|Bancos"));
}

TEST_P(LostConnection, AProcedureSaysSoOnceAndWritesOnceTheServerIsBack)
{
    // Starts as true so that the later EXPECT_FALSE proves that the procedure ran to its end and
    // reported failure. It is checked after the message is dismissed, since the procedure waits
    // for that.
    bool done = true;
    user.open([&] { EXPECT_EQ(pdevolvernom(1).name, "Sol"); });
    stopTheServer();
    user.open([&] { done = pcambiarcliente(1); });
    EXPECT_THAT(onlyMessage(), HasSubstr("connection"));
    EXPECT_FALSE(done);
    user.open([&] { EXPECT_EQ(pdevolvernom(1).name, ""); });
    EXPECT_THAT(onlyMessage(), HasSubstr("Connection refused"));
    EXPECT_NE(other.value("SELECT [EmpCliSN] FROM [EMPRESA]"), "S");

    startTheServer();
    user.open([&] { done = pcambiarcliente(1); });
    EXPECT_TRUE(done);
    EXPECT_EQ(other.value("SELECT [EmpCliSN] FROM [EMPRESA]"), "S");
}

using FullDisk = ContactTest;
INSTANTIATE_TEST_SUITE_P(, FullDisk, testing::Values(Engine::SQLite), engineName);

TEST_P(FullDisk, AWriteSaysSoAndCanBeConfirmedAgain)
{
    openConnection = connectTo; // SQLite's own commands do not belong among the statements for SQL Server.
    const auto limitPages = [](int pages) {
        // SQLite keeps this limit per connection, so it is set on the program's connection; set
        // through `other`, it would not hold back the screen's writes.
        vl_csc01().run({"limit", QString("PRAGMA max_page_count = %1").arg(pages)});
        vl_csc01().commit();
    };
    limitPages(1); // That is, no more than it has.

    // Until the room that is left in the table's own page runs out.
    int confirmed = -1;
    QString message = User::nothing;
    // The count starts at -1 because the refused pass is counted as well: three saved contacts and
    // a refused fourth make four passes and end at 3. If the file never fills up, the cap ends the
    // loop and the check for the message fails.
    for (; message == User::nothing && confirmed < 100; ++confirmed) {
        user.open([] { ttelemarketing(0, Mode::INS, 1); });
        user.fill("Comentario", QString(150, u'x'));
        user.click("Confirmar");
        message = user.dismiss();
    }
    EXPECT_THAT(message.toStdString(), HasSubstr("disk is full"));
    EXPECT_EQ(other.value("SELECT COUNT(*) FROM [TELEMARKETING]"), confirmed);

    limitPages(10'000);
    // The refused contact is still on the screen, so this adds one row. The last check shows that
    // the company's count went up with it.
    user.click("Confirmar");
    EXPECT_EQ(other.value("SELECT COUNT(*) FROM [TELEMARKETING]"), confirmed + 1);
    EXPECT_EQ(uncountedContacts(), 0);
}

} // namespace
} // namespace crm
