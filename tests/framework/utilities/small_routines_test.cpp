/*
 * Checks several small helpers that share no state: digits in other bases, empty values by type,
 * file existence and deletion, text replacement and a wait. Their edge cases are answered with an
 * empty text, 0 or the unchanged input.
 */
#include "framework/utilities/empty_values.h"
#include "framework/utilities/files.h"
#include "framework/utilities/text_replacement.h"
#include "framework/utilities/wait.h"
#include "platform/table_file.h"
#include "shell/digits.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QElapsedTimer>
#include <QTimer>

namespace crm {

TEST(Digits, ZeroAndImpossibleBasesHaveNone)
{
    // 251658240 is 15 times 16 to the sixth, giving F and six zeros; adding 10 turns the last zero
    // into A.
    EXPECT_EQ(Hex(251658240 + 10), "F00000A");
    EXPECT_EQ(GetBaseFromNumber(5, 2), "101");
    EXPECT_EQ(Hex(0), "");
    EXPECT_EQ(GetBaseFromNumber(5, 1), "");
    // Sixteen has no symbol and adds nothing to the joined text.
    EXPECT_EQ(GetSymbolFromDigit(0) + GetSymbolFromDigit(15) + GetSymbolFromDigit(16), "0F");
}

TEST(EmptyValues, FollowTheType)
{
    EXPECT_EQ(NullFromVlType("char", 3), Value("   "));
    EXPECT_EQ(NullFromVlType("DTime"), NullFromTypeLetter('T'));
    EXPECT_EQ(NullFromVlType("other"), Value(0));
    const TableFile table{.columns = {"Id", "Day"}, .types = {Value::Type::Integer, Value::Type::Date}};
    EXPECT_EQ(IEmptyValue(table, "DAY"), Value(QDate()));
    EXPECT_EQ(IEmptyValue(table, "Other"), Value(""));
}

TEST(Files, OnlyAFileThatWasThereCountsAsDeleted)
{
    const ScratchFolder folder;
    const QString path = folder.write("a.txt", "");
    EXPECT_EQ(VLFileExist("."), 0);
    EXPECT_EQ(VLDeleteFile(path), 1);
    EXPECT_EQ(VLFileExist(path), 0);
    EXPECT_EQ(VLDeleteFile(path), 0);
}

TEST(TextReplacement, MindsCaseAndDoesNotRescan)
{
    // The inserted quotes are not searched again, or the doubling would not end.
    EXPECT_EQ(StrReplace("O'Neil's", "'", "''"), "O''Neil''s");
    EXPECT_EQ(StrReplace("abc", "B", "x"), "abc");
    EXPECT_EQ(StrReplace("abc", "", "x"), "abc");
}

TEST(Wait, LastsItsSecondsAndHandlesEventsMeanwhile)
{
    bool handled = false;
    // This can fire during the wait only if Sleep keeps handling events.
    QTimer::singleShot(10, [&] { handled = true; });
    QElapsedTimer clock;
    clock.start();
    Sleep(1);
    EXPECT_GE(clock.elapsed(), 999);
    EXPECT_TRUE(handled);
}

} // namespace crm
