/*
 * Gives three kinds of grid column their editors: a list, a tick box and a text of several lines.
 * Each editor starts from the cell's value and passes what the user enters to `InteractiveChange`;
 * the parent widget owns it.
 */
#include "framework/grid/cell_columns.h"

#include "framework/controls/choices_model.h"
#include "framework/controls/lines_edit.h"

#include <QCheckBox>
#include <QComboBox>

namespace crm {

QWidget* CVLComboBoxSf::createEditor(QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setModel(new ChoicesModel(choices(), list));
    list->setCurrentIndex(choices().indexOf(value()));
    // `activated` comes only from the user's choice, so setting the index above does not count as
    // a change.
    QObject::connect(list, &QComboBox::activated, list,
                     [this](int index) { InteractiveChange(choices().at(index).value); });
    return list;
}

CVLCheckBoxSf::CVLCheckBoxSf(CVlSubFile& grid, QString expression, const ColumnOptions& options,
                             const TickValues& values)
    : CodedColumn(grid, std::move(expression), options, values.source())
{
    if (options.editable)
        onClick([this] { turnOver(); });
}

std::optional<Qt::CheckState> CVLCheckBoxSf::tick(const Value& cell) const
{
    return cell.isNull() ? Qt::Unchecked : tickOf(choices(), cell.as(type()));
}

void CVLCheckBoxSf::turnOver()
{
    // Choice 0 stands for unticked and 1 for ticked; a null cell reads as unticked and so becomes
    // choice 1.
    InteractiveChange(choices().at(tick(value()) == Qt::Checked ? 0 : 1).value);
}

QWidget* CVLCheckBoxSf::createEditor(QWidget* parent)
{
    auto* box = new QCheckBox(parent);
    box->setAutoFillBackground(true);
    box->setChecked(tick(value()) == Qt::Checked);
    QObject::connect(box, &QCheckBox::clicked, box, [this, box] {
        turnOver();
        // The box has already turned itself over, so it is set again to what the value now says.
        box->setChecked(tick(value()) == Qt::Checked);
    });
    return box;
}

QWidget* CVLEditBoxSf::createEditor(QWidget* parent)
{
    auto* edit = new LinesEdit({.length = options().length}, parent);
    edit->showText(text());
    edit->moveCursor(QTextCursor::End);
    edit->edited = [this](const QString& typed) { InteractiveChange(typed); };
    return edit;
}

bool CVLEditBoxSf::KeyPress(QWidget& editor, QKeyEvent& event)
{
    // The cast relies on the editor being one that `createEditor` made.
    return static_cast<LinesEdit&>(editor).breakLineOn(event);
}

} // namespace crm
