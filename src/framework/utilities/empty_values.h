#pragma once

#include "platform/value.h"

namespace crm {

struct TableFile;

/// The empty value of a named type: "DTIME", "DATE", "CHAR" (`length` blanks); any other name gives 0.
Value NullFromVlType(const QString& typeName, int length = 0);

/// The empty value of a type letter: 'C' text, 'D' date, 'T' date-time; any other letter gives 0.
Value NullFromTypeLetter(char typeLetter);

/// The empty value of a table's column: 0 for a number, the empty date for a date, else the empty text.
Value IEmptyValue(const TableFile& table, const QString& column);

} // namespace crm
