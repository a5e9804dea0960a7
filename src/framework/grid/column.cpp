/*
 * Ties a column to its grid, which keeps the values: reads and writes go to the grid's current row
 * values at the column's index, as the column's type. A change in an editor is stored first and
 * then reported to the grid. A coded column reads its choices once, when constructed.
 */
#include "framework/grid/column.h"

#include "framework/controls/masked_edit.h"
#include "framework/grid/grid.h"

namespace crm {

Column::Column(CVlSubFile& grid, Value::Type type, QString expression, ColumnOptions options)
    : Column(grid, Mask(type, options.length), std::move(expression), std::move(options))
{
}

// The grid reads the options while it registers the column, so `index_` must stay declared after
// `options_`.
Column::Column(CVlSubFile& grid, Mask mask, QString expression, ColumnOptions options)
    : Attribute(mask.type()), grid_(grid), expression_(std::move(expression)), options_(std::move(options)),
      mask_(std::move(mask)), index_(grid.addColumn(*this))
{
}

Value Column::value() const
{
    return grid_.attributes_[index_].as(type());
}

void Column::set(const Value& value)
{
    grid_.setAttribute(index_, value.as(type()));
}

void Column::InteractiveChange(const Value& value)
{
    set(value);
    grid_.cellEdited(*this);
}

QString Column::display(const Value& cell) const
{
    // A line break of CR and LF becomes one blank, not two.
    return cell.isNull() ? QString() : mask_.format(cell).replace(u'\r', QString()).replace(u'\n', u' ');
}

QWidget* Column::createEditor(QWidget* parent)
{
    auto* edit = new MaskedEdit(mask_, parent);
    edit->showValue(value());
    edit->edited = [this](const Value& typed) { InteractiveChange(typed); };
    return edit;
}

CodedColumn::CodedColumn(CVlSubFile& grid, QString expression, ColumnOptions options, const ChoiceSource& source)
    : Column(grid, source.type(), std::move(expression), std::move(options)), choices_(readChoices(grid.form(), source))
{
}

} // namespace crm
