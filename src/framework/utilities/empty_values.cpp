#include "framework/utilities/empty_values.h"

#include "platform/table_file.h"

namespace crm {

Value NullFromVlType(const QString& typeName, int length)
{
    const QString name = withoutTrailingBlanks(typeName).toUpper();
    if (name == "DTIME")
        return QDateTime();
    if (name == "DATE")
        return QDate();
    if (name == "CHAR")
        return QString(length, u' ');
    return 0;
}

Value NullFromTypeLetter(char typeLetter)
{
    switch (typeLetter) {
    case 'C':
        return QString();
    case 'D':
        return QDate();
    case 'T':
        return QDateTime();
    default:
        return 0;
    }
}

Value IEmptyValue(const TableFile& table, const QString& column)
{
    const auto index = table.indexOf(column);
    return Value().as(index ? table.types[*index] : Value::Type::Text);
}

} // namespace crm
