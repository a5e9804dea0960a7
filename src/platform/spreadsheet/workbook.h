#pragma once

#include "platform/value.h"

#include <map>

namespace crm {

/// How a cell's text looks.
struct CellFormat {
    QString font = "Arial";
    int size = 10;
    /// Red + 256 × green + 65536 × blue, as the colour dialog gives it.
    int color = 0;
    bool bold = false;

    bool operator==(const CellFormat&) const = default;
};

/// One cell: a number, an amount, a text, a date or a date-time, and never a formula.
struct Cell {
    Value value;
    CellFormat format;

    /// The value as it is shown and printed.
    QString text() const;
    bool isNumber() const { return value.type() == Value::Type::Integer || value.type() == Value::Type::Amount; }

    bool operator==(const Cell&) const = default;
};

/// One sheet of a workbook. Rows and columns count from 1; a place outside the sheet throws `OfficeFailure`.
struct Sheet {
    using Row = std::map<int, Cell>;

    QString name;
    std::map<int, Row> rows;
    /// In points, for the columns that have a width of their own.
    std::map<int, double> columnWidths;

    /// The cell at that place, blank when it was never written.
    const Cell& cell(int row, int column) const;
    Cell& edit(int row, int column);
    /// Sets a cell's value and keeps its format.
    void put(int row, int column, const Value& value);

    int lastRow() const { return rows.empty() ? 0 : rows.rbegin()->first; }
    int lastColumn() const;
    void fitColumns();

    static void checkPlace(qint64 row, qint64 column);

    bool operator==(const Sheet&) const = default;
};

/// A spreadsheet in memory: one or more sheets, of which one is the current one.
class Workbook {
public:
    Workbook() : sheets_{{.name = "Hoja1"}} {}
    explicit Workbook(std::vector<Sheet> sheets) : sheets_(std::move(sheets)) {}

    const std::vector<Sheet>& sheets() const { return sheets_; }
    int currentIndex() const { return current_; }
    Sheet& currentSheet() { return sheets_[current_]; }

    /// Makes the named sheet the current one, adding it when there is none.
    void selectSheet(const QString& name);
    void renameSheet(const QString& name);
    void fitColumns();

private:
    /// The number of sheets when none has that name.
    int indexOf(const QString& name) const;

    std::vector<Sheet> sheets_;
    int current_ = 0;
};

} // namespace crm
