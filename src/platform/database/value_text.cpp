#include "platform/database/value_text.h"

#include <algorithm>

namespace crm {

namespace {

const QDate earliestDate(100, 1, 1);
const QTime midnight(0, 0);

int numberAt(QStringView text, qsizetype position, qsizetype length)
{
    return text.mid(position, length).toInt();
}

} // namespace

QString vl_str_fill(int number, int width)
{
    return QString::number(number).rightJustified(width, u'0');
}

bool vl_is_mindate(QDate date)
{
    return date == earliestDate;
}

bool vl_is_mindatetime(const QDateTime& moment)
{
    return vl_is_mindate(moment.date()) && moment.time() == midnight;
}

QString vl_date_to_Str(QDate date)
{
    if (date.isNull() || vl_is_mindate(date))
        return "0001-01-01";
    return vl_str_fill(date.year(), 4) + u'-' + vl_str_fill(date.month(), 2) + u'-' + vl_str_fill(date.day(), 2);
}

QString vl_datetime_to_Str(const QDateTime& moment)
{
    return vl_date_to_Str(moment.date()) + u' ' + (moment.isNull() ? midnight : moment.time()).toString("HH:mm:ss");
}

QDate vl_str_to_date(QStringView text)
{
    const int year = numberAt(text, 0, 4);
    return year < earliestDate.year() ? QDate() : QDate(year, numberAt(text, 5, 2), numberAt(text, 8, 2));
}

QDateTime vl_str_to_datetime(QStringView text)
{
    const int year = numberAt(text, 0, 4);
    const QTime time(numberAt(text, 11, 2), numberAt(text, 14, 2), numberAt(text, 17, 2));
    if (year < earliestDate.year())
        return time == midnight ? QDateTime() : QDateTime(earliestDate, time);
    return {QDate(year, std::max(numberAt(text, 5, 2), 1), std::max(numberAt(text, 8, 2), 1)), time};
}

QStringView vl_lvchar_to_char(QStringView text)
{
    const qsizetype end = text.indexOf(QChar::Null);
    return end < 0 ? text : text.first(end);
}

QString columnText(QStringView text)
{
    text = vl_lvchar_to_char(text);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text.toString();
}

} // namespace crm
