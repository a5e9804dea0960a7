#pragma once

#include "platform/value.h"

#include <optional>

// Building, converting and naming dates. The empty date is a null QDate; impossible input gives the empty value.

namespace crm {

/// How this run reads and writes dates and times.
struct DateContext {
    int century = 19;
    int rollover = 40;
    bool monthFirst = false;
    bool twelveHours = false;
};

DateContext& dateContext();

/// Sets the century window: two-digit years from `rollover` up belong to `century`, lower ones to the next.
void vl_yrlmt(int century, int rollover);

/// A year below 100 placed by the century window; any other year unchanged.
int fullYear(int year);

/// The date with these parts, its year placed by the century window. Any part 0 gives the empty date.
QDate vlymdtd5(int year, int month, int day);
QDateTime vlymdttt(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

/// The date in a text such as "01/01/1753". The format's first letter (D, M or Y) gives the order of the parts.
QDate vlctod(const QString& format, const QString& text);

/// The date as text. Types: 0 and 6 YYYY MM DD, 1 MM DD YY, 2 DD MM YY, 3 MM DD YYYY, 4 DD MM YYYY, 5 YY MM DD;
/// any other is the run's short date, always with "/". The empty date gives zeros, or blanks as a short date.
QString vldtoc(QDate date, int type = -1, const QString& separator = "/");

/// The rarely needed choices of `vldtttoc`; one left out follows the run's context.
struct DateTimeStyle {
    std::optional<int> clock;      ///< 1 is the 12-hour clock.
    std::optional<int> dateFormat; ///< 0 and 1 year first, 2 month first, 3 day first.
    QString separator = "/";
};

/// A date-time as display text. The date is 0, 8 or 10 characters wide and the time 0, 2, 5 or 8; a blank always
/// follows the date. A plain date counts as its midnight.
QString vldtttoc(const Value& value, int dateWidth = 10, int timeWidth = 8, const DateTimeStyle& style = {});

/// The last day of the date's month.
QDate vlfeom(QDate date);
/// The date moved by months or years; a day past the end of the target month becomes its last.
QDate vlfaddmt(QDate date, int months);
QDate vlfaddyr(QDate date, int years);

/// The name of the weekday or of the month, padded with blanks to nine characters.
QString vlfcdow(QDate date, const QString& language);
QString vlfcmnth(QDate date, const QString& language);

} // namespace crm
