/*
 * Writes numbers as capital digits in bases up to 16; Hex and GetSymbolFromDigit fix the base at
 * 16, and bad arguments give an empty text.
 */
#include "shell/digits.h"

namespace crm {

namespace {

constexpr int hexadecimal = 16;

} // namespace

QString GetBaseFromNumber(quint64 number, int base)
{
    if (number == 0 || base < 2 || base > hexadecimal)
        return {};
    return QString::number(number, base).toUpper();
}

QString Hex(quint64 number)
{
    return GetBaseFromNumber(number, hexadecimal);
}

QString GetSymbolFromDigit(int digit)
{
    return digit >= 0 && digit < hexadecimal ? QString::number(digit, hexadecimal).toUpper() : QString();
}

} // namespace crm
