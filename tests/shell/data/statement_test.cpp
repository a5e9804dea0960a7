/*
 * Runs Statement and the functions around it against a real database, once for each engine, with
 * SQL in the SQL Server dialect. The tests' own statements share one connection, which opens on
 * first use and keeps its changes only after a commit; vl_csend ends it. The fixture's `other`
 * plays a second user: it prepares rows and sees only what has been committed. Lists are read with
 * fetchFirst and then fetchNext until a result other than Done.
 */
#include "shell/data/statement.h"

#include "shell/data/server_clock.h"
#include "support/database_fixture.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace crm {
namespace {

using enum DbResult;
using testing::ElementsAre;

class Statements : public DatabaseTest {
protected:
    // ASSERT_TRUE leaves only this helper when it fails; the calling test goes on.
    static void write(const QString& sql, const Values& parameters = {})
    {
        ASSERT_TRUE(writeAndCommit({{"write", sql, parameters}}));
    }

    // Uses EXPECT_EQ because ASSERT_EQ cannot stand in a function that returns a value. After a
    // failed read the rows gathered so far are still returned.
    static QStringList column(const QString& sql, const Values& parameters = {})
    {
        QStringList texts;
        EXPECT_EQ(Statement("read", sql).forEachRow(parameters, [&](const Values& row) { texts += row[0].toText(); }),
                  Done);
        return texts;
    }

    /// Cities 1 to `count`, in three departments.
    void addCities(int count)
    {
        // i % 3 puts city 1 in department 1, city 2 in 2 and city 3 in 0. CiuDes is not filled in,
        // so all these cities tie when sorted by it.
        other.run(QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                          "INSERT INTO CIUDAD (CiudId, DeparCod) SELECT i, i % 3 FROM n")
                      .arg(count));
    }

    // Starts with fetchNext, so the row that fetchFirst has already delivered is not in the
    // result. An error ends the loop just as the end of the list does; callers check the keys to
    // tell them apart.
    static QList<int> readOn(Statement& list, int count = INT_MAX)
    {
        QList<int> keys;
        // The count is tested first, so that no row is fetched and then dropped.
        while (keys.size() < count && list.fetchNext() == Done)
            keys += list.row()[0].toInt();
        return keys;
    }
};

INSTANTIATE_TEST_SUITE_P(, Statements, bothEngines(), engineName);

TEST_P(Statements, ConnectOnFirstUseAndCommitNothingAtTheEnd)
{
    Statement insert("T00115", "INSERT INTO [RUBRO] ([RubroDscp]) VALUES (?)");
    // Neither creating a Statement nor a commit with nothing to do may open the connection.
    EXPECT_EQ(commit(), Done);
    EXPECT_FALSE(vlconnected());

    EXPECT_EQ(insert.execute({"Bancos"}), Done);
    // Ends the connection without a commit, so the inserted row must be gone for the other user.
    vl_csend();
    EXPECT_EQ(other.value("SELECT COUNT(*) FROM RUBRO"), 0);
}

TEST_P(Statements, IdentitiesStartAtOneAndAreNeverReused)
{
    Statement insert("T00115", "INSERT INTO [RUBRO] ([RubroDscp]) VALUES (?)");
    Statement identity("T00116", "SELECT @@IDENTITY ");
    insert.execute({"Bancos"});
    EXPECT_EQ(identity.firstRow(), Values{1});
    commit();

    // Emptying the table must not set the counter back: the next row gets 2, not 1.
    other.run("DELETE FROM RUBRO");
    insert.execute({"Bancos"});
    EXPECT_EQ(identity.firstRow(), Values{2});
}

TEST_P(Statements, ValuesMakeTheRoundTrip)
{
    // Quotes, question mark, brackets, backslash and percent sign must all travel as data. The
    // leading blank has to survive, while the blanks that leftJustified adds up to 150 characters
    // are gone on reading.
    const QString text = R"( O'Brien "Ñandú" ? [á] \ %)";
    write(
        "INSERT INTO [CONTRATO] ([ContDscp], [ContFecIni], [ContFecFin], [ContMon], [ContCuot], [ContCop], [ContEst]) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {text.leftJustified(150), QDate(2024, 2, 29), QDate(), Money{-9999999999}, -32768, StoredFile{}, " "});

    const QString read = "SELECT [ContDscp], [ContFecIni], [ContFecFin], [ContMon], [ContCuot], [ContCop], [ContEst], "
                         "[FecAlar] FROM [CONTRATO] WITH (NOLOCK) WHERE [ContFecIni] >= ? AND [ContMon] = ?";
    // An empty date is stored as 0001-01-01, so the condition ContFecIni >= QDate() lets every
    // real date through. FecAlar was never written and also reads as the empty date; the lone
    // blank in ContEst reads as "".
    EXPECT_EQ(Statement("read", read).firstRow({QDate(), Money{-9999999999}}),
              (Values{text, QDate(2024, 2, 29), QDate(), Money{-9999999999}, -32768, Value(), "", QDate()}));
    EXPECT_EQ(
        other.value("SELECT COUNT(*) FROM CONTRATO WHERE ContFecIni = '2024-02-29' AND ContFecFin = '0001-01-01'"), 1);

    // Each ñ takes two bytes in UTF-8, so a limit counted in bytes instead of characters would cut
    // this text.
    write("INSERT INTO [TELEMARKETING] ([TeleComen]) VALUES (?)", {QString(5000, u'ñ')});
    EXPECT_EQ(other.value("SELECT TeleComen FROM TELEMARKETING"), QString(5000, u'ñ'));
}

TEST_P(Statements, AFileComesBackInAPrivateFolderThatIsRemoved)
{
    QByteArray content(20 << 20, 0);
    // 20 << 20 is 20,971,520 bytes, a multiple of four, so the 32-bit numbers fill the array to
    // its end. The fixed seed gives the same content on every run.
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(content.data()), content.size() / 4);
    const QTemporaryDir folder;
    QFile original(folder.filePath("contrato.bin"));
    // The file stays open, so without the flush its last bytes could still sit in Qt's buffer when
    // the statement reads it by name.
    ASSERT_TRUE(original.open(QIODevice::WriteOnly) && original.write(content) && original.flush());
    const QString insert = "INSERT INTO [CONTRATO] ([ContCop]) VALUES (?)";
    write(insert, {StoredFile{original.fileName().leftJustified(1024)}});

    // What goes in as the path of a file comes back as the path of a copy on disk.
    QFile copy(column("SELECT [ContCop] FROM [CONTRATO]").value(0));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_TRUE(copy.readAll() == content);
    const QString privateFolder = QFileInfo(copy).path();
    EXPECT_FALSE(QFile::permissions(privateFolder) & (QFile::ReadGroup | QFile::ReadOther));

    EXPECT_EQ(Statement("write", insert, OnFailure::Return).execute({StoredFile{folder.filePath("gone.pdf")}}), Failed);
    EXPECT_TRUE(lastDbMessage().contains("gone.pdf"));
    // The copies last as long as the connection: ending it removes their folder.
    vl_csend();
    EXPECT_FALSE(QFileInfo::exists(privateFolder));
}

TEST_P(Statements, TextMatchesAndSortsWithoutRegardToCase)
{
    other.run(R"(INSERT INTO RUBRO (RubroDscp) VALUES ('oso'), ('Ñandú'), ('Zeta  '), ('nube'), ('Árbol'), ('arbol'),
                 ('azul [1]'), ('B\C'))");
    const QString select = "SELECT [RubroDscp] FROM [RUBRO] T1 WITH (NOLOCK) ";
    // Accents only break ties, so "arbol" comes just before "Árbol" and both before "azul". Ñ is a
    // letter of its own after N, which puts "nube" before "Ñandú".
    EXPECT_THAT(column(select + "ORDER BY [RubroDscp] "),
                ElementsAre("arbol", "Árbol", "azul [1]", R"(B\C)", "nube", "Ñandú", "oso", "Zeta"));

    // Case is ignored but accents count, so "nandu%" finds nothing and "árbol" does not find
    // "arbol". Blanks at the end of a pattern do not matter, and brackets and backslash stand for
    // themselves instead of starting a set or an escape. "  AND " is trimmed inside the SQL to
    // %AND%, which is found in "Ñandú".
    const std::tuple<const char*, const char*, QStringList> cases[] = {
        {"like ?", "ñANDÚ%%%   ", {"Ñandú"}},
        {"like ?", "nandu%", {}},
        {"like ?", "z_TA", {"Zeta"}},
        {"like ?", "%[1]", {"azul [1]"}},
        {"like ?", R"(b\c)", {R"(B\C)"}},
        {"like ?", "' OR ''='", {}},
        {"like '%' + RTRIM(LTRIM(?)) + '%'", "  AND ", {"Ñandú"}},
        {"= ?", "ZETA ", {"Zeta"}},
        {"= ?", "árbol", {"Árbol"}},
    };
    for (const auto& [condition, value, expected] : cases)
        EXPECT_EQ(column(select + "WHERE (T1.[RubroDscp] " + condition + ")", {value}), expected) << value;
}

TEST_P(Statements, NullFromAnOuterJoinSortsLowest)
{
    other.run("INSERT INTO RUBRO (RubroDscp) VALUES ('Bancos')");
    // RubroId 1 is the number "Bancos" has just received; 0 matches no row, so the join yields
    // null for "sin". PostgreSQL by itself would sort that null last in ascending order.
    other.run("INSERT INTO EMPRESA (EmNom, RubroId) VALUES ('con', 1), ('sin', 0)");
    const QString query = "SELECT T1.[EmNom] FROM ([EMPRESA] T1 WITH (NOLOCK) LEFT JOIN [RUBRO] T2 WITH (NOLOCK) "
                          "ON T2.[RubroId] = T1.[RubroId]) ORDER BY T2.[RubroDscp]";
    EXPECT_THAT(column(query), ElementsAre("sin", "con"));
    EXPECT_EQ(Statement("first", query + " DESC, T1.[EmpId]").firstRow(), Values{"con"});
}

TEST_P(Statements, AHalfReadListGoesOnAfterBothUsersHaveWritten)
{
    addCities(200);
    const QString query = "SELECT [CiudId], [CiuDes] FROM [CIUDAD] WITH (FASTFIRSTROW NOLOCK) ORDER BY [CiudId] ";
    Statement list("W00482", query);
    ASSERT_EQ(list.fetchFirst(), Done);
    // Together with the row from fetchFirst, cities 1 to 20 have now been read.
    readOn(list, 19);

    other.run("DELETE FROM CIUDAD WHERE CiudId IN (1, 64, 200)");
    other.run("UPDATE CIUDAD SET CiuDes = 'Luque' WHERE CiudId = 2");
    // The same name and query start a list of their own, which sees the other user's changes and
    // must not move the half-read one.
    EXPECT_EQ(Statement("W00482", query).firstRow(), (Values{2, "Luque"}));
    write("UPDATE [CIUDAD] SET [CiuDes] = ? WHERE [CiudId] = 3", {"Pilar"});
    EXPECT_EQ(other.value("SELECT CiuDes FROM CIUDAD WHERE CiudId = 3"), "Pilar");

    // 179 numbers from 21 end at 199. City 64 still comes although it is deleted, because it had
    // been read ahead; city 200 had not, and is missing.
    QList<int> rest(179);
    std::iota(rest.begin(), rest.end(), 21);
    EXPECT_EQ(readOn(list), rest);
    EXPECT_EQ(list.fetchNext(), NotFound);
    // A list left half read must not hold a transaction open on the server.
    if (GetParam() == Engine::PostgreSQL) {
        EXPECT_EQ(other.value("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                              "AND state = 'idle in transaction'"),
                  0);
    }
}

TEST_P(Statements, EveryRowComesOnceWhateverTheOrder)
{
    addCities(10'500);
    // DeparCod has three values and CiuDes just one, so these orders leave thousands of ties, and
    // the last query has no order at all. A list that is fetched in parts could then skip or
    // repeat rows: the number of keys shows the first, the size of the set the second.
    for (const char* order : {"ORDER BY [CiudId] DESC", "ORDER BY [DeparCod]", "ORDER BY [CiuDes]", ""}) {
        Statement list("list", QString("SELECT [CiudId] FROM [CIUDAD] ") + order);
        ASSERT_EQ(list.fetchFirst(), Done);
        // The first row is added by hand, as readOn begins with the next one.
        QList<int> keys{list.row()[0].toInt()};
        keys += readOn(list);
        EXPECT_EQ(keys.size(), 10'500) << order;
        EXPECT_EQ(QSet(keys.begin(), keys.end()).size(), 10'500) << order;
    }
}

TEST_P(Statements, ServerClock)
{
    const QDateTime now = vlsvr("Now").toDateTime();
    // Leaves a minute for a difference between the two clocks.
    EXPECT_LT(std::abs(now.secsTo(QDateTime::currentDateTime())), 60);
    EXPECT_EQ(vlsvr("Date").type(), Value::Type::Date);
    EXPECT_TRUE(QTime::fromString(vlsvr("Time").toText(), "HH:mm:ss").isValid());
    // Names are case-sensitive, and an unknown one gives this text as its value instead of an
    // error.
    EXPECT_EQ(vlsvr("time"), "VLSvr - Bad function call");
}

} // namespace
} // namespace crm
