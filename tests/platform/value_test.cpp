/*
 * Checks how a value reads as another type, with null giving the empty value of the type asked
 * for.
 */
#include "platform/value.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace crm {

TEST(Value, NullReadsAsTheEmptyValueOfEveryType)
{
    using enum Value::Type;
    for (const auto type : {Integer, Amount, Text, Date, DateTime, File}) {
        EXPECT_EQ(Value().as(type).type(), type);
        EXPECT_TRUE(Value().as(type).isEmpty());
    }
}

TEST(Value, TextReadsAsTheNumberOrDateItSpells)
{
    EXPECT_EQ(Value("1234.56").toMoney().cents, 123456);
    // The sign must survive although the whole part is zero.
    EXPECT_EQ(Value("-0.29").toMoney().cents, -29);
    EXPECT_EQ(Value(Money{-5}).toText(), "-0.05");
    EXPECT_EQ(Value("2026-03-15 10:00:00").toDate(), QDate(2026, 3, 15));
    // The first day of year 1 stands for an empty date.
    EXPECT_TRUE(Value("0001-01-01").toDate().isNull());
}

} // namespace crm
