#pragma once

#include "framework/controls/check_box.h"
#include "framework/controls/text_box.h"
#include "framework/grid/column.h"

// Columns whose cells are edited with something other than a plain text box.

namespace crm {

/// A coded column whose editable cells are drop-down lists.
class CVLComboBoxSf final : public CodedColumn {
public:
    using CodedColumn::CodedColumn;

    QWidget* createEditor(QWidget* parent) override;
};

/// A column of check boxes. A click or the space bar turns an editable one over.
class CVLCheckBoxSf final : public CodedColumn {
public:
    CVLCheckBoxSf(CVlSubFile& grid, QString expression, const ColumnOptions& options, const TickValues& values = {});

    Value sortKey(const Value& cell) const override { return cell.as(type()); }
    std::optional<Qt::CheckState> tick(const Value& cell) const override;
    QWidget* createEditor(QWidget* parent) override;

private:
    void turnOver();
};

/// A column of texts of several lines, shown on one. While a cell is edited Enter starts a new line.
class CVLEditBoxSf final : public Column {
public:
    CVLEditBoxSf(CVlSubFile& grid, QString expression, ColumnOptions options)
        : Column(grid, Value::Type::Text, std::move(expression), std::move(options))
    {
    }

    QWidget* createEditor(QWidget* parent) override;
    bool KeyPress(QWidget& editor, QKeyEvent& event) override;
};

/// A column of dates with a time of day, or of times alone.
class CVLTextBoxDTSf final : public Column {
public:
    CVLTextBoxDTSf(CVlSubFile& grid, QString expression, ColumnOptions options, CVLTextBoxDT::Widths widths)
        : Column(grid, Mask::dateTime(widths.date, widths.time), std::move(expression), std::move(options))
    {
    }
};

} // namespace crm
