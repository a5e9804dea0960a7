/*
 * Checks how statements are translated for SQL Server, and how dates, times and texts are
 * converted for its columns. Translation yields both the statement and a way to adapt its
 * parameters, because a pattern needs escaping that a plain comparison must not get.
 */
#include "platform/database/dialect.h"

#include "platform/database/value_text.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace crm {
namespace {

const Dialect sqlServer{Product::SqlServer};

TEST(SqlServerDialect, LeavesStatementsAsTheyAre)
{
    // A hint name inside a quoted text is data and must stay, even after a doubled quote.
    for (const QString sql : {
             "SELECT [RubroId], [RubroDscp] FROM [RUBRO] WITH (UPDLOCK) WHERE [RubroId] = ? ",
             "UPDATE [RUBRO] SET [RubroDscp]=?  WHERE [RubroId] = ?",
             "SELECT @@IDENTITY ",
             "SELECT 'it''s FASTFIRSTROW' FROM [EMPRESA] T1 WHERE (T1.[EmNom] like '%' + RTRIM(LTRIM(?)) + '%')",
         })
        EXPECT_EQ(translate(sql, sqlServer).sql, sql);
}

TEST(SqlServerDialect, DropsFastFirstRowAndLimitsWithTies)
{
    // WITH TIES is added only where there is an ORDER BY, and a limit of 0 adds no TOP. When
    // FASTFIRSTROW is the only hint, the whole WITH clause goes.
    const std::tuple<QString, int, QString> cases[] = {
        {"SELECT [A] FROM [T] WITH (FASTFIRSTROW NOLOCK) ORDER BY [A] ", 64,
         "SELECT TOP 64 WITH TIES [A] FROM [T] WITH (NOLOCK) ORDER BY [A] "},
        {"SELECT [A] FROM [T] WITH (NOLOCK, FASTFIRSTROW)", 1, "SELECT TOP 1 [A] FROM [T] WITH (NOLOCK)"},
        {"SELECT [A] FROM [T] WITH (FASTFIRSTROW) WHERE [A] = ?", 0, "SELECT [A] FROM [T] WHERE [A] = ?"},
    };
    for (const auto& [sql, limit, expected] : cases)
        EXPECT_EQ(translate(sql, sqlServer, limit).sql, expected);
}

TEST(SqlServerDialect, ABracketIsEscapedInPatternsOnly)
{
    const Translation query = translate("SELECT 1 FROM [T] WHERE [A] = ? AND [B] like ? AND [C] = ?", sqlServer);
    // In a pattern a bare bracket would open a character set, so "[b]%" becomes "[[]b]%". The
    // compared values keep their brackets, and the first loses its trailing blank.
    EXPECT_EQ(query.adapted({"[a] ", "[b]%", "[c]"}), (Values{"[a]", "[[]b]%", "[c]"}));
}

TEST(ValueText, TimesWithoutADateAndEmptyValues)
{
    // A time without a date carries year 100 in memory but year 1 in the text, and must survive
    // the way there and back.
    const QDateTime timeOfDay(QDate(100, 1, 1), QTime(14, 30));
    EXPECT_EQ(vl_datetime_to_Str(timeOfDay), "0001-01-01 14:30:00");
    EXPECT_EQ(vl_str_to_datetime(u"0001-01-01 14:30:00"), timeOfDay);
    EXPECT_TRUE(vl_str_to_datetime(vl_datetime_to_Str({})).isNull());
    EXPECT_EQ(vl_str_to_date(u"0099-12-31"), QDate());
    EXPECT_EQ(vl_str_to_date(u""), QDate());
    EXPECT_EQ(columnText(QString("nota ") + QChar::Null + "resto"), "nota");
}

} // namespace
} // namespace crm
