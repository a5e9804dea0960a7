#pragma once

#include "platform/value.h"

// How dates and long texts travel to and from the database.

namespace crm {

/// The number right-aligned in the width, with leading zeros.
QString vl_str_fill(int number, int width);

/// Whether it is 0100-01-01, the date of a time of day that has none.
bool vl_is_mindate(QDate date);
bool vl_is_mindatetime(const QDateTime& moment);

/// YYYY-MM-DD; the empty date is 0001-01-01.
QString vl_date_to_Str(QDate date);
/// YYYY-MM-DD HH:MM:SS.
QString vl_datetime_to_Str(const QDateTime& moment);

/// Blank text and any year below 100 give the empty date.
QDate vl_str_to_date(QStringView text);
/// A year below 100 gives a time of day without a date, or the empty value at midnight.
QDateTime vl_str_to_datetime(QStringView text);

/// The text up to its first NUL.
QStringView vl_lvchar_to_char(QStringView text);

/// A text column's value, without its padding.
QString columnText(QStringView text);

} // namespace crm
