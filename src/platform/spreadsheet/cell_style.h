#pragma once

#include "platform/spreadsheet/workbook.h"

#include <QColor>

namespace crm {

inline const QString spreadsheetNamespace = "urn:schemas-microsoft-com:office:spreadsheet";

/// The number format that marks each type of value in a file.
inline const std::map<Value::Type, QString> numberFormats = {
    {Value::Type::Null, "General"},    {Value::Type::Integer, "0"},
    {Value::Type::Amount, "0.00"},     {Value::Type::Text, "@"},
    {Value::Type::Date, "dd/mm/yyyy"}, {Value::Type::DateTime, R"(dd/mm/yyyy\ hh:mm:ss)"},
};

/// What a file says once for all the cells that look alike.
struct CellStyle {
    CellFormat format;
    Value::Type type = Value::Type::Null;

    bool operator==(const CellStyle&) const = default;
};

inline QColor colorOf(const CellFormat& format)
{
    return {format.color & 0xff, (format.color >> 8) & 0xff, (format.color >> 16) & 0xff};
}

inline int colorNumber(const QColor& color)
{
    return color.red() | color.green() << 8 | color.blue() << 16;
}

} // namespace crm
