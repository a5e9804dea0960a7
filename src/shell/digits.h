#pragma once

#include <QString>

namespace crm {

/// The digits of a number in a base from 2 to 16, in capitals. The number 0 has none, nor has any other base.
QString GetBaseFromNumber(quint64 number, int base);

/// The number's hexadecimal digits; none for 0.
QString Hex(quint64 number);

/// "0" to "9" and "A" to "F" for 0 to 15; empty for anything else.
QString GetSymbolFromDigit(int digit);

} // namespace crm
