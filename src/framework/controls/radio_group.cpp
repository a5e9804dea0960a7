/*
 * Shows a choice field as a column of radio buttons, one per entry, inside a plain container
 * widget that serves as the field's editor. Clicks and arrow keys both hand the index of an entry
 * to choose(). Refresh() works the other way, from the field's value to the checked button. The
 * buttons are tied to their entries by index, so a change of the entries builds them anew.
 */
#include "framework/controls/radio_group.h"

#include "framework/form/form.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace crm {

CVlRadioButton::CVlRadioButton(ControlOwner* owner, const QString& column, const FieldOptions& options,
                               ChoiceSource source)
    : ChoiceField(owner, column, options, std::move(source)), group_(new QWidget)
{
    group_->setFocusPolicy(Qt::TabFocus);
    auto* layout = new QVBoxLayout(group_);
    layout->setContentsMargins(0, 3, 0, 3);
    layout->setSpacing(3);
    createButtons();
    setEditor(group_, 0);
}

void CVlRadioButton::createButtons()
{
    // The old ones go later: a click on one of them may be what changes the entries.
    for (QRadioButton* old : std::exchange(buttons_, {})) {
        // Deletion waits for the event loop, so the old button is hidden now to keep it from
        // showing beside the new ones.
        old->hide();
        old->deleteLater();
    }
    for (int index = 0; index < choices().size(); ++index) {
        auto* button = buttons_.emplace_back(new QRadioButton(choices().ListText(index)));
        button->setAccessibleName(button->text());
        button->setFocusPolicy(Qt::TabFocus);
        button->setAutoExclusive(false); // So that none need be chosen.
        QObject::connect(button, &QRadioButton::clicked, button, [this, index] { choose(index); });
        group_->layout()->addWidget(button);
    }
}

void CVlRadioButton::Refresh()
{
    const int chosen = choices().indexOf(value());
    for (int index = 0; QRadioButton * button : buttons_)
        button->setChecked(index++ == chosen);
    // With no entry chosen the index is negative: no button is checked, and the first one receives
    // the focus.
    group_->setFocusProxy(buttons_.empty() ? nullptr : buttons_[std::max(chosen, 0)]);
    if (hasFocus() && form().isActive())
        group_->setFocus();
}

void CVlRadioButton::changeEntries(const Action& change)
{
    // The change must run first, since createButtons() reads the new entries.
    change();
    createButtons();
    Refresh();
}

bool CVlRadioButton::KeyPress(QKeyEvent& event)
{
    const int step = arrowStep(event);
    const int count = choices().size();
    if (step == 0 || count == 0)
        return false;
    const int chosen = choices().indexOf(value());
    // Wraps at both ends: with 4 entries, back from 0 gives (0 - 1 + 4) % 4 = 3, and on from 3
    // gives 0.
    choose(chosen < 0 ? 0 : (chosen + step + count) % count);
    return true;
}

} // namespace crm
