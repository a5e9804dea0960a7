/*
 * Makes texts, dates and values readable in GoogleTest's failure messages, with overloads it finds
 * through the argument's namespace.
 */
#pragma once

#include "platform/value.h"

#include <QStringList>

#include <ostream>

// How GoogleTest shows our types in a failure.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDate& date, std::ostream* out)
{
    *out << (date.isNull() ? "the empty date" : date.toString(Qt::ISODate).toStdString());
}

namespace crm {

// The angle brackets tell the text "NULL" from a null value.
inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << (value.isNull() ? "NULL" : '<' + value.toText().toStdString() + '>');
}

} // namespace crm
