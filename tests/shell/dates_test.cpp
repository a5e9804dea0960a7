/*
 * Checks the functions that build dates from numbers, read them from text, write them, shift them
 * and name their days and months. The empty QDate runs through all of them: impossible input gives
 * it, and shifting it leaves it empty. The window for two-digit years is shared by the whole
 * process, so a test that moves it must put it back.
 */
#include "shell/dates.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace crm {

TEST(Dates, TwoDigitYearsFallInTheCenturyWindow)
{
    EXPECT_EQ(vlymdtd5(40, 3, 1), QDate(1940, 3, 1));
    EXPECT_EQ(vlymdtd5(39, 3, 1), QDate(2039, 3, 1));
    // Year 0 as a number means no date, whereas "00" in a text is read as 2000.
    EXPECT_EQ(vlymdtd5(0, 3, 1), QDate());
    EXPECT_TRUE(vlymdttt(2024, 13, 1).isNull());
    // Years below 10 now fall in the century after 20, so 9 becomes 2109.
    vl_yrlmt(20, 10);
    EXPECT_EQ(vlymdtd5(9, 3, 1), QDate(2109, 3, 1));
    // Restores the window the other tests count on, such as the one that reads 95 as 1995.
    vl_yrlmt(19, 40);
}

TEST(Dates, AreReadInTheOrderOfTheFormat)
{
    const std::tuple<const char*, const char*, QDate> cases[] = {
        {"DMY", "01/02/1753", {1753, 2, 1}},
        {"MDY4", "1/2/2024", {2024, 1, 2}},
        {"YMD", "95/03/04", {1995, 3, 4}},
        {"", "29/02/00", {2000, 2, 29}},
        {"DMY", "29/02/23", {}},
        {"DMY", "01/01/0024", {}},
        {"DMY", "  /  /  ", {}},
    };
    for (const auto& [format, text, date] : cases)
        EXPECT_EQ(vlctod(format, text), date) << text;
}

TEST(Dates, AreWrittenByType)
{
    QStringList texts;
    for (int type = 0; type <= 7; ++type)
        texts << vldtoc({2024, 2, 3}, type, "-");
    // Type 7 writes slashes whatever separator is passed.
    EXPECT_EQ(texts.join(u' '), "2024-02-03 02-03-24 03-02-24 02-03-2024 03-02-2024 24-02-03 2024-02-03 03/02/24");
    EXPECT_EQ(vldtoc({}, 0, "-"), "0000-00-00");
}

TEST(Dates, DateTimesFollowTheirWidthsAndClock)
{
    // The numbers after the value are the widths of date and time. Two zeros mean both in full; a
    // single zero drops that part, though the blank after the date stays.
    const auto at = [](int hour) { return vlymdttt(2024, 2, 3, hour, 5, 9); };
    EXPECT_EQ(vldtttoc(at(14), 0, 0), "03/02/2024 14:05:09");
    EXPECT_EQ(vldtttoc(at(14), 0, 5), "14:05");
    EXPECT_EQ(vldtttoc(at(14), 10, 0), "03/02/2024 ");
    EXPECT_EQ(vldtttoc(at(14), 8, 2, {.clock = 1, .dateFormat = 1, .separator = "-"}), "24-02-03 02PM");
    EXPECT_EQ(vldtttoc(at(12), 0, 5, {.clock = 1}), "12:05PM");
    // A date width of 9 gives no date at all, and midnight is 00 on the twelve-hour clock although
    // noon is 12.
    EXPECT_EQ(vldtttoc(at(0), 9, 5, {.clock = 1}), "00:05AM");
    EXPECT_EQ(vldtttoc(QDateTime()), "");
    EXPECT_EQ(vldtttoc("2024-02-03"), "");
}

TEST(Dates, ShiftsStopAtTheEndOfTheMonthAndKeepTheEmptyDate)
{
    EXPECT_EQ(vlfaddmt({2023, 3, 31}, -1), QDate(2023, 2, 28));
    EXPECT_EQ(vlfaddyr({2024, 2, 29}, 1), QDate(2025, 2, 28));
    EXPECT_EQ(vlfeom({2024, 2, 10}), QDate(2024, 2, 29));
    // A year past 9999 cannot be held, so it too gives the empty date.
    for (const QDate date : {vlfeom({}), vlfaddmt({}, 1), vlfaddyr({}, 1), vlfaddyr({9999, 1, 1}, 1)})
        EXPECT_EQ(date, QDate());
}

TEST(Dates, NamesAreNineCharactersWide)
{
    EXPECT_EQ(vlfcdow({2024, 9, 1}, " SPA "), "Domingo  ");
    EXPECT_EQ(vlfcmnth({2024, 3, 1}, "por"), "Março    ");
    // An unknown language falls back to English.
    EXPECT_EQ(vlfcmnth({2024, 12, 1}, "deu"), "December ");
    EXPECT_EQ(vlfcdow({}, "spa"), "         ");
}

} // namespace crm
