#include "platform/spreadsheet/workbook.h"

#include "platform/documents/office_error.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace crm {

namespace {

// The limits of the spreadsheet programs that open our files.
constexpr int mostRows = 1'048'576;
constexpr int mostColumns = 16'384;
constexpr int firstCalendarYear = 1900;
constexpr double widestColumn = 1000;

void checkSheetName(const QString& name)
{
    static const QRegularExpression allowed(R"(\A(?!')[^\[\]:*?/\\\x00-\x1f]{1,31}(?<!')\z)");
    if (!allowed.match(name).hasMatch())
        throw OfficeFailure(OfficeError::BadArgument, "Invalid sheet name: " + name);
}

/// The nearest thing to a value that a spreadsheet file can hold.
Value storable(const Value& value)
{
    static const QRegularExpression notInXml(R"([\x00-\x08\x0b\x0c\x0e-\x1f\x{fffe}\x{ffff}])");
    switch (value.type()) {
    case Value::Type::Text:
    case Value::Type::File:
        return value.toText().replace(notInXml, " ");
    case Value::Type::Date:
    case Value::Type::DateTime:
        if (value.isEmpty())
            return {};
        return value.toDate().year() < firstCalendarYear ? Value(Cell{value}.text()) : value;
    default:
        return value;
    }
}

/// A generous estimate, in points: the program that opens the file may well draw it in another font.
double widthOf(const Cell& cell)
{
    constexpr double margin = 8;
    const double letter = cell.format.size * (cell.format.bold ? 0.7 : 0.65);
    qsizetype longest = 0;
    for (const QString& line : cell.text().split('\n'))
        longest = std::max(longest, line.size());
    return std::min(std::round(longest * letter + margin), widestColumn);
}

} // namespace

QString Cell::text() const
{
    switch (value.type()) {
    case Value::Type::Amount:
        return value.toText().replace('.', ',');
    case Value::Type::Date:
        return value.toDate().toString("dd/MM/yyyy");
    case Value::Type::DateTime:
        return value.toDateTime().toString("dd/MM/yyyy HH:mm:ss");
    default:
        return value.toText();
    }
}

void Sheet::checkPlace(qint64 row, qint64 column)
{
    if (row < 1 || row > mostRows || column < 1 || column > mostColumns)
        throw OfficeFailure(OfficeError::BadArgument, QString("No cell at row %1, column %2").arg(row).arg(column));
}

const Cell& Sheet::cell(int row, int column) const
{
    static const Cell blank;
    checkPlace(row, column);
    const auto cells = rows.find(row);
    return cells != rows.end() && cells->second.contains(column) ? cells->second.at(column) : blank;
}

Cell& Sheet::edit(int row, int column)
{
    checkPlace(row, column);
    return rows[row][column];
}

void Sheet::put(int row, int column, const Value& value)
{
    edit(row, column).value = storable(value);
}

int Sheet::lastColumn() const
{
    int last = 0;
    for (const auto& [row, cells] : rows)
        last = std::max(last, cells.rbegin()->first);
    return last;
}

void Sheet::fitColumns()
{
    std::map<int, double> fitted;
    for (const auto& [row, cells] : rows) {
        for (const auto& [column, cell] : cells) {
            if (!cell.value.isNull())
                fitted[column] = std::max(fitted[column], widthOf(cell));
        }
    }
    fitted.merge(columnWidths);
    columnWidths = std::move(fitted);
}

void Workbook::selectSheet(const QString& name)
{
    const int index = indexOf(name);
    if (index == std::ssize(sheets_)) {
        checkSheetName(name);
        sheets_.push_back({.name = name});
    }
    current_ = index;
}

void Workbook::renameSheet(const QString& name)
{
    checkSheetName(name);
    if (const int index = indexOf(name); index != current_ && index != std::ssize(sheets_))
        throw OfficeFailure(OfficeError::BadArgument, "There is already a sheet named " + name);
    currentSheet().name = name;
}

void Workbook::fitColumns()
{
    for (Sheet& sheet : sheets_)
        sheet.fitColumns();
}

int Workbook::indexOf(const QString& name) const
{
    const auto isNamed = [&](const Sheet& sheet) { return sheet.name.compare(name, Qt::CaseInsensitive) == 0; };
    return static_cast<int>(std::ranges::find_if(sheets_, isNamed) - sheets_.begin());
}

} // namespace crm
