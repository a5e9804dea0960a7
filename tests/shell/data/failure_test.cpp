/*
 * Provokes database failures and checks what the program answers, tells the user and leaves in the
 * tables. Our statements share one connection and transaction, while other is a second connection
 * that holds locks and sees only committed rows. Duplicates, locks and missing tables are answered
 * to the caller; other errors may end the program. The Server and DatabaseFile groups add lost
 * connections and unusable files. The last tests feed made-up driver errors to the message and
 * classification routines.
 */
#include "shell/data/datastore.h"
#include "shell/data/error_maps.h"
#include "shell/data/statement.h"
#include "shell/settings.h"
#include "support/database_fixture.h"
#include "support/scratch_folder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <thread>

namespace crm {
namespace {

using enum DbResult;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// This write can be repeated, as it leaves the key to the database, so counting its rows shows
// which transactions were committed.
const Write addSector{"addSector", "INSERT INTO [RUBRO] ([RubroDscp]) VALUES (?)", {"Bancos"}};
const Write renameType{"renameType", "UPDATE [TIPOSERVICIOS] SET [TipServDsc] = 'x' WHERE [TipServID] = 1"};
// Row 1 already exists, so this insert collides with its key.
const Write addSameType{"addSameType", "INSERT INTO [TIPOSERVICIOS] ([TipServID]) VALUES (1)"};
const Write missingTable{"missingTable", "DELETE FROM [NADA]"};

// Gives the tests a way to run a write with a chosen failure policy, to collect the dialogs it
// raises and to count what was committed. Messages are gathered by a timer that plays the user, so
// an action that shows a dialog can run to its end.
class Failures : public DatabaseTest {
protected:
    static DbResult execute(const Write& write, OnFailure onFailure = OnFailure::Return)
    {
        return Statement(write.name, write.sql, onFailure).execute(write.parameters);
    }

    /// The messages that the action shows, during which no lock may be held.
    static std::vector<std::string> messagesOf(const std::function<void()>& action)
    {
        std::vector<std::string> texts;
        QTimer user;
        // A modal box runs its own event loop, in which this timer still fires. It can therefore
        // read and close the box while the action is waiting for it.
        user.callOnTimeout([&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                EXPECT_FALSE(inTransaction());
                texts.push_back(box->text().toStdString());
                box->accept();
            }
        });
        user.start(1);
        action();
        return texts;
    }

    /// The one message that the action shows.
    static std::string messageOf(const std::function<void()>& action)
    {
        const std::vector<std::string> texts = messagesOf(action);
        EXPECT_EQ(texts.size(), 1U);
        // A failed expectation does not stop the function, so an empty list must be handled before
        // front is called.
        return texts.empty() ? std::string() : texts.front();
    }

    // Expects a write to fail because no connection can be made, with one message, one stop and no
    // connection left. Some tests call it several times, so the number of stops must be 1 for each
    // call and not a running total.
    std::string fatalMessage()
    {
        const std::string text = messageOf([] { EXPECT_EQ(execute(addSector, OnFailure::Report), Failed); });
        EXPECT_EQ(fatalStops(), 1);
        EXPECT_FALSE(vlconnected());
        return text;
    }

    // Counting through the second connection leaves out our own uncommitted rows.
    int sectors() { return other.value("SELECT COUNT(*) FROM RUBRO").toInt(); }
};

INSTANTIATE_TEST_SUITE_P(, Failures, bothEngines(), engineName);

TEST_P(Failures, ADuplicateKeyIsSilentAndUndoesOnlyItself)
{
    // With no transaction open beforehand, the failed insert must not leave one behind.
    EXPECT_EQ(execute(addSameType, OnFailure::Report), Duplicate);
    EXPECT_FALSE(inTransaction());

    execute(addSector);
    // Here a write is pending. The duplicate undoes itself alone, and the commit still saves the
    // sector.
    EXPECT_EQ(execute(addSameType, OnFailure::Report), Duplicate);
    EXPECT_EQ(commit(), Done);
    EXPECT_EQ(sectors(), 1);
}

TEST_P(Failures, ALockComesBackSoonAndDoesNotHoldUpPlainReads)
{
    const QString read = "SELECT [TipServDsc] FROM [TIPOSERVICIOS] WITH (%1) WHERE [TipServID] = ? ";
    // The same read is used with two hints: UPDLOCK competes for the row, while NOLOCK must get
    // through although the other connection holds it.
    Statement locking("T00352", read.arg("UPDLOCK"), OnFailure::ReturnLock);
    other.lock("TIPOSERVICIOS", "TipServID = 1");

    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(locking.fetchFirst({1}), Locked);
    // The time limit shows that a lock is answered rather than waited for without end.
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(Statement("T00353", read.arg("NOLOCK")).firstRow({1}), Values{"Contrato"});

    other.release();
    EXPECT_EQ(locking.fetchFirst({1}), Done);
    // Our read now holds the update lock, so the other connection cannot write until the rollback
    // frees the row.
    EXPECT_THROW(other.run(renameType.sql), DatabaseError);
    rollback();
    other.run(renameType.sql);
}

TEST_P(Failures, AProcedureRepeatsALockedCall)
{
    // The patience of 10 seconds is well above the 1.5 seconds after which the lock goes, so a
    // repeated call must succeed. The thread is joined when the test ends.
    lockPatience = 10s;
    other.lock("TIPOSERVICIOS");
    const std::jthread later([this] {
        std::this_thread::sleep_for(1500ms);
        other.release();
    });
    EXPECT_TRUE(writeAndCommit({renameType}));
}

TEST_P(Failures, AProcedureThatFailsSaysSoAndCommitsNothing)
{
    // The lock serves the first pass only, where renameType runs into it. After the release, the
    // next two writes fail by a duplicate key and a missing table.
    other.lock("TIPOSERVICIOS");
    for (const Write& failing : {renameType, addSameType, missingTable}) {
        EXPECT_THAT(messageOf([&] { EXPECT_FALSE(writeAndCommit({addSector, failing})); }), StartsWith("Error:"));
        other.release();
        // A further commit would save the sector if the failed procedure had left it pending.
        EXPECT_EQ(commit(), Done);
        EXPECT_EQ(sectors(), 0);
    }
}

TEST_P(Failures, AProcedureJoinsAnOpenTransaction)
{
    execute(addSector);
    // Since a transaction is already open, the procedure adds its write but leaves the commit to
    // the caller. Both rows therefore appear together after the commit below.
    EXPECT_TRUE(writeAndCommit({addSector}));
    EXPECT_EQ(sectors(), 0);
    EXPECT_EQ(commit(), Done);
    EXPECT_EQ(sectors(), 2);

    execute(addSector);
    EXPECT_FALSE(writeAndCommit({missingTable}));
    // After the procedure fails, the open transaction is spoiled: later writes and the commit fail
    // too, so the earlier sector cannot be saved without the rest. The message kept is the one
    // about the missing table.
    EXPECT_EQ(execute(addSector), Failed);
    EXPECT_EQ(commit(OnFailure::Return), Failed);
    EXPECT_TRUE(lastDbMessage().contains("nada", Qt::CaseInsensitive));
    EXPECT_EQ(sectors(), 2);
}

TEST_P(Failures, AMissingTableIsShownAndWorkGoesOn)
{
    Statement check("T000119", "SELECT [RecNro] FROM [RECIBO] WITH (NOLOCK) WHERE [EmpId] = ? ");
    // The statement works once before the table is dropped, so the failure meets one that has
    // already been used.
    EXPECT_EQ(check.fetchFirst({1}), NotFound);
    other.run("DROP TABLE RECIBO");

    EXPECT_THAT(messageOf([&] { EXPECT_EQ(check.fetchFirst({1}), Missing); }),
                StartsWith(R"(Error:    1. The text for the message is: ")"));
    EXPECT_EQ(check.fetchNext(), NotFound);
    // Nobody would close a dialog here, so the masked call must answer Missing without showing
    // one.
    EXPECT_EQ(vl_odbc_mrc([] { vl_csc01().run({"masked", missingTable.sql}); }, {.mask = "UDK FNF"}), Missing);
    EXPECT_TRUE(writeAndCommit({addSector}));
}

TEST_P(Failures, AnyOtherErrorEndsTheProgramWithoutACommit)
{
    // This pending write shows that the stop does not commit: the count below stays 0.
    execute(addSector);
    EXPECT_THAT(messageOf([] { Statement("bad", "SELECT [Nada] FROM [RUBRO]").fetchFirst(); }),
                EndsWith(R"(" Aborting.)"));
    EXPECT_EQ(fatalStops(), 1);
    EXPECT_EQ(sectors(), 0);
}

TEST_P(Failures, TheDatastoreObjectReportsThroughItsErrorCode)
{
    // Errors are kept in the object and not thrown. A blank name gives "Bad Datastore name" and 2
    // from Connect, and an unknown name gives 3, while " default " is accepted with its blanks.
    VlDbConnection nameless = GetDataStore(" ");
    EXPECT_EQ(nameless.ErrDescription(), "Bad Datastore name");
    EXPECT_EQ(nameless.get(VlDbConnection::ShowPrompt), 0);
    EXPECT_EQ(nameless.Connect(), 2);
    EXPECT_EQ(GetDataStore("Otra").errcode, 3);

    VlDbConnection shared = GetDataStore(" default ");
    EXPECT_TRUE(vlconnected());
    EXPECT_EQ(shared.get(VlDbConnection::ShowPrompt), 3);
    shared.Disconnect();
    shared.set(VlDbConnection::OdbcDriverName, "nada");
    // The driver name matters to PostgreSQL, which fails with -1, but SQLite connects regardless.
    EXPECT_EQ(shared.Connect(), GetParam() == Engine::SQLite ? 0 : -1);
}

// Tests what happens when the server ends our session. Checks of idle connections are turned off
// at first, so that a statement or commit meets the loss itself; one test turns them on again.
class Server : public Failures {
protected:
    Server() { neverCheckIdleConnections(); }

    void dropOurConnection()
    {
        // The call waits up to 5000 milliseconds for each session to end, so the next statement
        // meets a dead connection. Its own session is left out, as it has to run the query.
        other.rows("SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity "
                   "WHERE datname = current_database() AND pid <> pg_backend_pid()");
    }
};

INSTANTIATE_TEST_SUITE_P(, Server, testing::Values(Engine::PostgreSQL), engineName);

TEST_P(Server, LostBeforeTheCommit)
{
    execute(addSector);
    dropOurConnection();
    EXPECT_THAT(messageOf([] { EXPECT_EQ(commit(OnFailure::Return), Failed); }), HasSubstr("connection"));
    EXPECT_EQ(sectors(), 0);
}

TEST_P(Server, LostBeforeAWriteIsToldOnceAndTheNextActionConnectsAgain)
{
    {
        // The scope marks one user action. Within it the loss is told once and later calls fail
        // without a new connection, so the rest of the work cannot be saved without its first
        // part.
        const UserAction action;
        execute(addSector);
        dropOurConnection();
        EXPECT_THAT(messageOf([] { EXPECT_EQ(execute(addSector), Failed); }), Not(EndsWith(" Aborting.")));
        EXPECT_TRUE(databaseOutOfReach());
        EXPECT_EQ(commit(OnFailure::Return), Failed); // At once, and silently.
        EXPECT_FALSE(writeAndCommit({addSector}));
    }
    EXPECT_EQ(sectors(), 0);

    // A new action clears the mark and may connect again. Its one sector is all that is saved.
    const UserAction next;
    EXPECT_FALSE(databaseOutOfReach());
    EXPECT_TRUE(writeAndCommit({addSector}));
    EXPECT_EQ(sectors(), 1);
}

TEST_P(Server, AConnectionThatDiedWhileIdleIsMadeAgainSilentlyUnlessItHeldWrites)
{
    // The 5 millisecond pause below exceeds this limit of 1, so the next use finds the check due.
    settings().database.checkAfterIdle = 1ms;
    EXPECT_TRUE(writeAndCommit({addSector}));
    const auto dieAndWait = [this] {
        dropOurConnection();
        std::this_thread::sleep_for(5ms);
    };

    dieAndWait();
    {
        const UserAction action;
        // Nothing was pending, so a new connection loses nothing and the user need not be told.
        EXPECT_THAT(messagesOf([] { EXPECT_TRUE(writeAndCommit({addSector})); }), IsEmpty());
    }
    EXPECT_EQ(sectors(), 2);

    // The user must hear of writes that went with the connection.
    {
        const UserAction action;
        EXPECT_EQ(execute(addSector), Done);
        // The same loss now takes an uncommitted sector along, so reconnecting silently would hide
        // it. The count stays at 2.
        dieAndWait();
        EXPECT_THAT(messageOf([] { EXPECT_EQ(commit(OnFailure::Return), Failed); }),
                    HasSubstr("connection has been lost"));
    }
    EXPECT_EQ(sectors(), 2);
}

TEST_P(Server, AFailedConnectEndsInOneMessageWithoutThePassword)
{
    // One case reaches no server on port 1, the other names a driver that does not exist. The
    // password must be hidden wherever it occurs, even within the driver name, where it becomes
    // three stars, and when braces enclose it.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"PostgreSQL Unicode", "SERVER=127.0.0.1;PORT=1;DATABASE=crm;UID=crm;PWD=secreto", "127.0.0.1"},
        {"no driver secreto", "Pwd={secreto}", "no driver ***"},
    };
    for (const auto& [driver, data, expected] : cases) {
        settings().database.driver = driver;
        settings().database.connectionData = data;
        EXPECT_THAT(fatalMessage(), AllOf(HasSubstr(expected), Not(HasSubstr("secreto"))));
    }
}

// Tests database files that cannot be used, each placed in a scratch folder so that the original
// file is only read.
class DatabaseFile : public Failures {
protected:
    ScratchFolder folder;
};

INSTANTIATE_TEST_SUITE_P(, DatabaseFile, testing::Values(Engine::SQLite), engineName);

TEST_P(DatabaseFile, OneThatCannotBeUsedEndsInOneMessageAndIsLeftUntouched)
{
    QFile original(database.options().file);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray sound = original.readAll();
    // The contents are plain text, nothing at all, and a real database cut off after 6000 bytes.
    // An empty file counts as broken and must not be turned into a new database.
    for (const QByteArray& content : {QByteArray("una carta"), QByteArray(""), sound.left(6000)}) {
        settings().database.file = folder.write("broken.db", content);
        EXPECT_THAT(fatalMessage(), HasSubstr("broken.db"));
        EXPECT_EQ(folder.read("broken.db"), content);
        // No side file, such as a journal, may be left next to it.
        EXPECT_THAT(QDir().entryList(QDir::Files), ElementsAre("broken.db"));
    }

    settings().database.file = folder.write("protected.db", sound);
    QFile::setPermissions("protected.db", QFile::ReadOwner);
    // No file is read-only to root.
    if (!QFileInfo("protected.db").isWritable()) {
        EXPECT_THAT(fatalMessage(), HasSubstr("read-only"));
    }
}

TEST_P(Failures, ALostConnectionIsSaidInPlainWordsOnce)
{
    // The first text gets the closing sentence added and loses its tab and lone semicolon. The
    // second already says that the connection is lost, so the sentence is not repeated.
    const std::pair<const char*, const char*> cases[] = {
        {"could not receive data from server: Connection timed out\n\t;\nError while preparing parameters",
         "Error:   35. The text for the message is: \"could not receive data from server: Connection timed out\n"
         "Error while preparing parameters\"\nThe connection has been lost."},
        {"The connection has been lost;\nError while executing the query",
         "Error:   35. The text for the message is: \"The connection has been lost;\nError while executing the "
         "query\""},
    };
    for (const auto& [driverText, shown] : cases) {
        // A loss is told once per action, so each case needs an action of its own to get its
        // message.
        const UserAction action;
        vl_csc01();
        const Diagnostic failure{
            .product = Product::PostgreSql, .nativeCode = 35, .message = driverText, .connectionLost = true};
        EXPECT_EQ(messageOf([&] { vl_odbc_mrc([&] { throw DatabaseError(failure); }); }), shown);
        EXPECT_FALSE(vlconnected());
    }
}

TEST(ErrorRoutine, AMessageKeepsTheDriversWordsButNotItsLayout)
{
    // Leading tabs, outer line breaks and lines holding just a semicolon go, while the line breaks
    // between sentences stay. In the last case the tab between words becomes a blank, and the
    // native code 0 is shown as -10000 with the SQL state added.
    const struct {
        int nativeCode;
        const char *driverText, *shown;
    } cases[] = {
        {101,
         "connection to server at \"db\", port 5432 failed: Connection refused\n"
         "\tIs the server running on that host and accepting TCP/IP connections?\n",
         "Error:  101. The text for the message is: \"connection to server at \"db\", port 5432 failed: Connection "
         "refused\nIs the server running on that host and accepting TCP/IP connections?\""},
        {35,
         "could not receive data from server: Connection reset by peer\n\t;\n"
         "server closed the connection unexpectedly\n\tThis probably means the server terminated abnormally\n"
         "\tbefore or while processing the request.\n",
         "Error:   35. The text for the message is: \"could not receive data from server: Connection reset by peer\n"
         "server closed the connection unexpectedly\nThis probably means the server terminated abnormally\n"
         "before or while processing the request.\""},
        {0, "\r\n[unixODBC]Communication\tlink failure\r\n ; \r\n",
         "Error:-10000. The text for the message is: \"[unixODBC]Communication link failure SQLState:HY000\""},
    };
    for (const auto& [nativeCode, driverText, shown] : cases) {
        const Diagnostic failure{Product::PostgreSql, nativeCode, "HY000", driverText};
        // With this policy the failure is returned, and the text is read from lastDbMessage
        // instead of a dialog.
        vl_odbc_mrc([&] { throw DatabaseError(failure); }, {.onFailure = OnFailure::Return});
        EXPECT_EQ(lastDbMessage(), QString(shown));
    }
}

TEST(ErrorMaps, ClassifyByProduct)
{
    // The same number can mean different things, so the product chooses the map. For an unknown
    // product the message can name it: 1062 is a duplicate when the text mentions MySQL, and
    // otherwise a plain failure.
    const std::pair<Diagnostic, ErrorClass> cases[] = {
        {{Product::SqlServer, 2627}, {Duplicate, false}},
        {{Product::SqlServer, 1222}, {Locked, false}},
        {{Product::SqlServer, 208}, {Missing, false}},
        {{Product::SqlServer, 503}, {Fatal, true}},
        {{Product::SqlServer, 1}, {Failed, true}},
        {{Product::Oracle, 955}, {Exists, false}},
        {{Product::Db2400, -911}, {Failed, true}},
        {{Product::Informix, -691}, {Fatal, false}},
        {{Product::PostgreSql, 110, "HY000", "RELATION x does not exist"}, {Missing, false}},
        {{Product::MySql, 4000}, {Done, false}},
        {{Product::Unknown, 1062, "HY000", "[MySQL] duplicate"}, {Duplicate, false}},
        {{Product::Unknown, 1062, "HY000", "anything"}, {Failed, true}},
    };
    for (const auto& [failure, expected] : cases)
        EXPECT_EQ(classify(failure), expected) << failure.nativeCode;
}

} // namespace
} // namespace crm
