#pragma once

#include "framework/controls/attribute.h"
#include "framework/controls/choice_field.h"
#include "framework/controls/mask.h"

namespace crm {

class CVlSubFile;

struct ColumnOptions {
    QString header; ///< A column without one is carried but not shown.
    int width = 0;  ///< In pixels, to start with.
    int length = 0; ///< What can be typed into an editable cell.
    bool editable = false;
};

/// One column of a grid. As an attribute it has the value of the current row, or the empty one when there is no row.
class Column : public Attribute {
public:
    Column(const Column&) = delete;
    Column& operator=(const Column&) = delete;
    virtual ~Column() = default;

    Value value() const final;
    /// Changes the row in the grid only: nothing reaches the database.
    void set(const Value& value) final;

    /// Runs when a cell of the column is clicked. The grid's columns then have the values of that row.
    void onClick(Action action) { clicked_ = std::move(action); }

    CVlSubFile& grid() const { return grid_; }
    const ColumnOptions& options() const { return options_; }
    const Mask& mask() const { return mask_; }

    bool isEditable() const { return options_.editable; }
    /// Whether Enter stops here on its way along a row. Tab stops only where the user can type.
    virtual bool isEnterStop() const { return true; }

    /// What a cell shows; nothing for NULL.
    virtual QString display(const Value& cell) const;
    virtual Value sortKey(const Value& cell) const { return cell.as(type()); }
    virtual bool isRightAligned() const { return mask_.isNumeric(); }
    /// The editor of the current row's cell. It hands each change to `InteractiveChange`.
    virtual QWidget* createEditor(QWidget* parent);
    /// A key in that editor, before the grid sees it. True consumes it.
    virtual bool KeyPress(QWidget& /*editor*/, QKeyEvent&) { return false; }
    /// The mark that a cell shows, if it shows one.
    virtual std::optional<Qt::CheckState> tick(const Value&) const { return {}; }

protected:
    /// `expression` is what the query selects for it; with none, the grid's load event sets it.
    Column(CVlSubFile& grid, Value::Type type, QString expression, ColumnOptions options);
    Column(CVlSubFile& grid, Mask mask, QString expression, ColumnOptions options);

    void InteractiveChange(const Value& value);

private:
    friend class CVlSubFile;

    CVlSubFile& grid_;
    QString expression_;
    ColumnOptions options_;
    Mask mask_;
    int index_;
    Action clicked_;
};

template <Value::Type ValueType>
class TypedColumn final : public Column {
public:
    TypedColumn(CVlSubFile& grid, QString expression, ColumnOptions options = {})
        : Column(grid, ValueType, std::move(expression), std::move(options))
    {
    }
};

using TextColumn = TypedColumn<Value::Type::Text>;
using NumberColumn = TypedColumn<Value::Type::Integer>;
using AmountColumn = TypedColumn<Value::Type::Amount>;
using DateColumn = TypedColumn<Value::Type::Date>;

/// A column that holds a code, and shows and sorts by the text that stands for it. An unknown code shows nothing.
class CodedColumn : public Column {
public:
    CodedColumn(CVlSubFile& grid, QString expression, ColumnOptions options, const ChoiceSource& source);

    QString display(const Value& cell) const override { return choices_.ValToText(cell.as(type())); }
    Value sortKey(const Value& cell) const override { return display(cell); }
    bool isRightAligned() const override { return false; }
    bool isEnterStop() const override { return isEditable(); }

protected:
    const Choices& choices() const { return choices_; }

private:
    Choices choices_;
};

} // namespace crm
