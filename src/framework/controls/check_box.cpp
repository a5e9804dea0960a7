/*
 * Shows a choice field as a box to tick: entry 0 is unticked, entry 1 is ticked, and a value found
 * at neither index is greyed. A click becomes an index for choose, and Refresh brings the value
 * back to the box.
 */
#include "framework/controls/check_box.h"

#include "framework/form/form.h"

#include <QCheckBox>
#include <QKeyEvent>

namespace crm {

namespace {

FieldOptions withoutLabel(FieldOptions options)
{
    // QCheckBox draws the caption itself, so the label is emptied to avoid a second one, and lives
    // on as the name.
    if (options.name.isEmpty())
        options.name = options.label;
    options.label.clear();
    return options;
}

} // namespace

Qt::CheckState tickOf(const Choices& choices, const Value& value)
{
    const int index = choices.indexOf(value);
    return index == 0 ? Qt::Unchecked : index == 1 ? Qt::Checked : Qt::PartiallyChecked;
}

CVlCheckBox::CVlCheckBox(ControlOwner* owner, const QString& column, const FieldOptions& options,
                         const TickValues& values)
    : ChoiceField(owner, column, withoutLabel(options), values.source()), box_(new QCheckBox(options.label))
{
    QObject::connect(box_, &QCheckBox::clicked, box_, [this](bool ticked) {
        // Entries can be removed, and choosing an index that is gone would read past the end.
        if (choices().size() > 1)
            choose(ticked ? 1 : 0);
    });
    setEditor(box_, 0);
}

void CVlCheckBox::Refresh()
{
    const Qt::CheckState tick = tickOf(choices(), value());
    box_->setCheckState(tick);
    // With the third state left on, clicks would also cycle through grey. From grey, the next
    // click ticks the box.
    box_->setTristate(tick == Qt::PartiallyChecked);
}

void CVlCheckBox::changeEntries(const Action& change)
{
    change();
    Refresh();
}

bool CVlCheckBox::KeyPress(QKeyEvent& event)
{
    return form().focus().stepByArrow(event);
}

} // namespace crm
