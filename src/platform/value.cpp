/*
 * Converts a value between its types, mostly by way of its text form: a reader returns the stored
 * alternative if it already has the right type, and otherwise parses what toText() gives. Whole
 * numbers are read through toMoney(), and moments through toDate(). Input that cannot be read
 * gives 0 or a null date instead of an error.
 */
#include "platform/value.h"

#include <cmath>

namespace crm {

namespace {

constexpr int firstYear = 100;

QString plainAmount(Money amount)
{
    // The sign is written apart from the digits, since -5 cents divided by 100 is 0 and would lose
    // it; the result is "-0.05".
    const qint64 cents = std::abs(amount.cents);
    return QString("%1%2.%3").arg(amount.cents < 0 ? "-" : "").arg(cents / 100).arg(cents % 100, 2, 10, QChar('0'));
}

QDate parseDate(const QString& text)
{
    const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    return date.year() < firstYear ? QDate() : date;
}

} // namespace

bool Value::isEmpty() const
{
    if (type() == Type::Text)
        return toText().trimmed().isEmpty();
    // The comparison includes a file's fault, so a file with a fault is not empty even though it
    // has no path.
    return *this == Value().as(type());
}

qint64 Value::toInteger() const
{
    if (const auto* number = std::get_if<qint64>(&data_))
        return *number;
    // The division drops the cents towards zero: "12.75" gives 12 and "-1.99" gives -1.
    return toMoney().cents / 100;
}

Money Value::toMoney() const
{
    // Below this bound, the amount times 100 stays within qint64; anything larger, or not a
    // number, reads as 0.
    constexpr double largestAmount = 9e16;
    if (const auto* amount = std::get_if<Money>(&data_))
        return *amount;
    const double units = toText().toDouble();
    return {std::abs(units) < largestAmount ? std::llround(units * 100) : 0};
}

QString Value::toText() const
{
    switch (type()) {
    case Type::Null:
        break;
    case Type::Integer:
        return QString::number(std::get<qint64>(data_));
    case Type::Amount:
        return plainAmount(std::get<Money>(data_));
    case Type::Text:
        return std::get<QString>(data_);
    case Type::Date:
        return std::get<QDate>(data_).toString(Qt::ISODate);
    case Type::DateTime:
        return std::get<QDateTime>(data_).toString("yyyy-MM-dd HH:mm:ss");
    case Type::File:
        return std::get<StoredFile>(data_).path;
    }
    return {};
}

QDate Value::toDate() const
{
    if (const auto* date = std::get_if<QDate>(&data_))
        return *date;
    return parseDate(toText());
}

QDateTime Value::toDateTime() const
{
    if (const auto* moment = std::get_if<QDateTime>(&data_))
        return *moment;
    const QDate date = toDate();
    if (date.isNull())
        return {};
    // The time starts after the ten characters of the date and one separator; without a valid
    // time, the moment is midnight.
    const QTime time = QTime::fromString(toText().mid(11, 8), Qt::ISODate);
    return {date, time.isValid() ? time : QTime(0, 0)};
}

Value Value::as(Type type) const
{
    switch (type) {
    case Type::Null:
        break;
    case Type::Integer:
        return toInteger();
    case Type::Amount:
        return toMoney();
    case Type::Text:
        return toText();
    case Type::Date:
        return toDate();
    case Type::DateTime:
        return toDateTime();
    case Type::File:
        return StoredFile{toText()};
    }
    return {};
}

QString Value::fileFault() const
{
    const auto* file = std::get_if<StoredFile>(&data_);
    return file ? file->fault : QString();
}

QString withoutTrailingBlanks(QString text)
{
    qsizetype length = text.size();
    while (length > 0 && text.at(length - 1) == u' ')
        --length;
    if (length < text.size())
        text.truncate(length);
    return text;
}

} // namespace crm
