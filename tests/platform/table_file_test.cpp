/*
 * Reads small CSV files and checks the cells, the types inferred for the columns and the refusals.
 * A file that cannot be read as a table gives no value at all, rather than part of one.
 */
#include "platform/table_file.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

namespace crm {

namespace {

std::optional<TableFile> tableOf(const QByteArray& content)
{
    // The temporary folder lives until the whole expression ends, so the file still exists while
    // it is read.
    return readTableFile(ScratchFolder().write("table.csv", content));
}

} // namespace

TEST(TableFile, ReadsQuotedCellsShortRowsAndEitherEncoding)
{
    // The byte order mark and the blank line vanish, the short row is filled up, and a quote
    // inside an unquoted cell is plain text.
    const auto table =
        tableOf("\xEF\xBB\xBFName, Note\r\n\"Pérez, \"\"Tito\"\"\",\"two\nlines\"\r\n\r\n3\" pipe").value();
    EXPECT_EQ(table.columns, QStringList({"Name", "Note"}));
    EXPECT_EQ(table.indexOf("NOTE"), 1u);
    EXPECT_FALSE(table.indexOf("Other"));
    EXPECT_EQ(table.rows, std::vector<Values>({{"Pérez, \"Tito\"", "two\nlines"}, {"3\" pipe", ""}}));

    // FA is not valid UTF-8 here, so the file is read in a single-byte encoding, where it is ú.
    EXPECT_EQ(tableOf("Name\nPaysand\xFA").value().rows.at(0), Values{"Paysandú"});
}

TEST(TableFile, AColumnTakesTheTypeThatAllItsCellsSpell)
{
    // One cell can decide for its column: 0.29 makes the 3 above it 300 cents, while 007 and the
    // quoted 1 keep theirs as text. Empty cells take the empty value of the type.
    const auto table = tableOf("Id,Price,Day,Code,Quoted,Mixed\n"
                               "-7,3,2026-03-15,007,\"1\",1\n"
                               ",0.29,,12,2,2026-03-15\n");
    EXPECT_EQ(table.value().rows, std::vector<Values>({{-7, Money{300}, QDate(2026, 3, 15), "007", "1", "1"},
                                                       {0, Money{29}, QDate(), "12", "2", "2026-03-15"}}));
}

TEST(TableFile, RefusesAMissingOrDamagedFile)
{
    EXPECT_FALSE(readTableFile("no such file.csv"));
    for (const char* content : {"", "A,B\n1,\"open", "A,B\n1,2,3"})
        EXPECT_FALSE(tableOf(content)) << content;
}

} // namespace crm
