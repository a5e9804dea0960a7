/*
 * Builds dates from numbers or text, moves them by months or years, and writes them as text or as
 * names in four languages. Years of up to two digits are expanded by fullYear, and dates that are
 * built or shifted then pass withinRange, which turns bad results into the null date. Text output
 * takes its order of parts from a numbered style or from the DateContext, one mutable object for
 * the whole process, so changing it affects later calls.
 */
#include "shell/dates.h"

#include "shell/language.h"

#include <QRegularExpression>

namespace crm {

namespace {

constexpr int nameWidth = 9;

// Sunday comes first because Qt numbers the days from Monday 1 to Sunday 7, and vlfcdow takes that
// number modulo 7: 7 becomes 0, Monday stays 1.
constexpr Translations dayNames[] = {
    {"Domingo", "Domingo", "Domenica", "Sunday"}, {"Lunes", "Segunda", "Lunedí", "Monday"},
    {"Martes", "Terca", "Martedí", "Tuesday"},    {"Miércoles", "Quarta", "Mercoledí", "Wednesday"},
    {"Jueves", "Quinta", "Giovedí", "Thursday"},  {"Viernes", "Sexta", "Venerdí", "Friday"},
    {"Sabado", "Sabado", "Sabato", "Saturday"},
};

constexpr Translations monthNames[] = {
    {"Enero", "Janeiro", "Gennaio", "January"},
    {"Febrero", "Fevereiro", "Febbraio", "February"},
    {"Marzo", "Março", "Marzo", "March"},
    {"Abril", "Abril", "Aprile", "April"},
    {"Mayo", "Maio", "Maggio", "May"},
    {"Junio", "Junho", "Giugno", "June"},
    {"Julio", "Julho", "Luglio", "July"},
    {"Agosto", "Agosto", "Agosto", "August"},
    {"Setiembre", "Setembro", "Settembre", "September"},
    {"Octubre", "Outubro", "Ottobre", "October"},
    {"Noviembre", "Novembro", "Novembre", "November"},
    {"Diciembre", "Dezembro", "Dicembre", "December"},
};

enum class Order { DayFirst, MonthFirst, YearFirst };

Order contextOrder()
{
    return dateContext().monthFirst ? Order::MonthFirst : Order::DayFirst;
}

// An invalid date reports year 0 and so comes out null as well. The upper limit keeps the year
// within the four-digit field of dateText.
QDate withinRange(QDate date)
{
    return date.year() >= 100 && date.year() <= 9999 ? date : QDate();
}

/// The last `width` digits of the number, zero-filled.
QString digits(int number, int width = 2)
{
    // The justified text can be too long, so right cuts it: 1987 at width 2 gives 87, while 7
    // gives 07.
    return QString::number(number).rightJustified(width, u'0').right(width);
}

QString dateText(QDate date, Order order, int yearDigits, const QString& separator)
{
    const QString day = digits(date.day());
    const QString month = digits(date.month());
    const QString year = digits(date.year(), yearDigits);
    if (order == Order::YearFirst)
        return year + separator + month + separator + day;
    return (order == Order::DayFirst ? day + separator + month : month + separator + day) + separator + year;
}

QString datePart(QDate date, int width, const DateTimeStyle& style)
{
    const int yearDigits = width == 8 ? 2 : 4;
    // Without an explicit format only widths 8 and 10 give a date; with one, each width but 0
    // does, and 8 alone means a two-digit year.
    if (!style.dateFormat)
        return width == 8 || width == 10 ? dateText(date, contextOrder(), yearDigits, style.separator) : QString();

    constexpr Order orders[] = {Order::YearFirst, Order::YearFirst, Order::MonthFirst, Order::DayFirst};
    if (width == 0 || *style.dateFormat < 0 || *style.dateFormat >= std::ssize(orders))
        return {};
    return dateText(date, orders[*style.dateFormat], yearDigits, style.separator);
}

QString timePart(QTime time, int width, bool twelveHours)
{
    const int hour = twelveHours && time.hour() > 12 ? time.hour() - 12 : time.hour();
    QString text;
    // The full hh:mm:ss text is cut to the width: 15:04:05 at width 5 gives 15:04, or 03:04PM on
    // the 12-hour clock.
    if (width == 2 || width == 5 || width == 8)
        text = QStringList{digits(hour), digits(time.minute()), digits(time.second())}.join(u':').left(width);
    if (twelveHours)
        text += time.hour() < 12 ? "AM" : "PM";
    return text;
}

} // namespace

DateContext& dateContext()
{
    static DateContext context;
    return context;
}

void vl_yrlmt(int century, int rollover)
{
    dateContext().century = century;
    dateContext().rollover = rollover;
}

int fullYear(int year)
{
    if (year < 0 || year >= 100)
        return year;
    // With century 19 and rollover 40, year 39 becomes 2039 and 40 becomes 1940.
    const DateContext& context = dateContext();
    return (context.century + (year < context.rollover ? 1 : 0)) * 100 + year;
}

QDate vlymdtd5(int year, int month, int day)
{
    // Year 0 is tested first because fullYear would turn it into a real year, such as 2000. A zero
    // month or day makes the QDate invalid.
    return year == 0 ? QDate() : withinRange({fullYear(year), month, day});
}

QDateTime vlymdttt(int year, int month, int day, int hour, int minute, int second)
{
    const QDate date = vlymdtd5(year, month, day);
    const QTime time(hour, minute, second);
    return date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime();
}

QDate vlctod(const QString& format, const QString& text)
{
    static const QRegularExpression threeNumbers(R"(^ *(\d{1,4}) */ *(\d{1,4}) */ *(\d{1,4}) *$)");
    const QRegularExpressionMatch parts = threeNumbers.match(text);
    // The length of the year text decides, not its value: 50 goes through the century window,
    // while 0050 stays year 50 and is refused by withinRange. When the text does not match, the
    // captures are empty, month and day become 0 and the result is null.
    const auto dateFrom = [&](int yearAt, int monthAt, int dayAt) {
        const int year = parts.captured(yearAt).toInt();
        return withinRange({parts.capturedLength(yearAt) <= 2 ? fullYear(year) : year, parts.captured(monthAt).toInt(),
                            parts.captured(dayAt).toInt()});
    };
    const QString first = format.left(1).toUpper();
    if (first == "Y")
        return dateFrom(1, 2, 3);
    const bool monthFirst = first == "M" || (first != "D" && dateContext().monthFirst);
    return monthFirst ? dateFrom(3, 1, 2) : dateFrom(3, 2, 1);
}

QString vldtoc(QDate date, int type, const QString& separator)
{
    constexpr std::pair<Order, int> types[] = {
        {Order::YearFirst, 4}, {Order::MonthFirst, 2}, {Order::DayFirst, 2},  {Order::MonthFirst, 4},
        {Order::DayFirst, 4},  {Order::YearFirst, 2},  {Order::YearFirst, 4},
    };
    if (type < 0 || type >= std::ssize(types))
        return date.isNull() ? "  /  /  " : dateText(date, contextOrder(), 2, "/");
    const auto [order, yearDigits] = types[type];
    return dateText(date, order, yearDigits, separator);
}

QString vldtttoc(const Value& value, int dateWidth, int timeWidth, const DateTimeStyle& style)
{
    if ((value.type() != Value::Type::Date && value.type() != Value::Type::DateTime) || value.isEmpty())
        return {};
    if (dateWidth == 0 && timeWidth == 0)
        return vldtttoc(value, 10, 8, style);

    const QDateTime moment = value.toDateTime();
    const QString date = datePart(moment.date(), dateWidth, style);
    const QString time = timePart(moment.time(), timeWidth, style.clock ? style.clock == 1 : dateContext().twelveHours);
    return date.isEmpty() ? time : date + u' ' + time;
}

QDate vlfeom(QDate date)
{
    return {date.year(), date.month(), date.daysInMonth()};
}

QDate vlfaddmt(QDate date, int months)
{
    return withinRange(date.addMonths(months));
}

QDate vlfaddyr(QDate date, int years)
{
    return withinRange(date.addYears(years));
}

QString vlfcdow(QDate date, const QString& language)
{
    // The null test must come first: day number 0 would pick Sunday. A null date gives nine
    // blanks.
    return (date.isNull() ? QString() : dayNames[date.dayOfWeek() % 7].in(language)).leftJustified(nameWidth);
}

QString vlfcmnth(QDate date, const QString& language)
{
    // For a null date month() is 0, and the index would be -1 without this test.
    return (date.isNull() ? QString() : monthNames[date.month() - 1].in(language)).leftJustified(nameWidth);
}

} // namespace crm
