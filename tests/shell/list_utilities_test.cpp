/*
 * Pins down the text helpers that lists use for filtering, sorting and scratch names. Each test
 * calls the functions directly with fixed input, so no fixture or database is needed.
 */
#include "shell/list_utilities.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace crm {
namespace {

TEST(ListUtilities, PatternMatch)
{
    // The last pattern character carries on through the rest of the text: "AA" fits "A" and "ABCD"
    // fits "A_", but "AB" does not fit "A".
    const std::tuple<QString, QString, bool> cases[] = {
        {"ABC  ", "AB%", true}, {"AB", "AB%", true},   {"XABC", "AB%", false}, {"abc", "AB%", false},
        {"", "%", true},        {"", "", true},        {"A", "", false},       {"AAB", "%AB", true},
        {"XABAB", "%AB", true}, {"ABX", "%AB", false}, {"AA", "A", true},      {"AB", "A", false},
        {"ABCD", "A_", true},   {"A", "A_", false},    {"A", "A %", true},
    };
    for (const auto& [text, pattern, expected] : cases)
        EXPECT_EQ(vl_cslke(text, pattern), expected) << text.toStdString() << " like " << pattern.toStdString();
}

TEST(ListUtilities, DescendingKeys)
{
    EXPECT_GT(vldesc("Ana"), vldesc("Eva"));
    // The key counts the days left until 9999-01-01, so later moments get smaller keys; at 18:00 a
    // quarter of a day is left.
    EXPECT_EQ(vlddesc(QDate(9998, 12, 31)), "       1.000000");
    EXPECT_EQ(vlddesc(QDateTime(QDate(9998, 12, 31), QTime(18, 0))), "       0.250000");
    EXPECT_EQ(vlddesc(7), 7);
}

TEST(ListUtilities, TableNamesDiffer)
{
    EXPECT_NE(vl_sfnm(), vl_sfnm());
    EXPECT_EQ(vl_sfnm().size(), 8);
}

} // namespace
} // namespace crm
