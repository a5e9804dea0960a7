/*
 * Turns mouse clicks and Enter into the action that the screen gave the button. Both ways end in
 * Click, which first asks the form's focus to leave the current field, then runs the action as an
 * event and restores the focus. The arrival of the focus by itself can run a second, optional
 * action.
 */
#include "framework/controls/button.h"

#include "framework/form/form.h"
#include "framework/pictures.h"

#include <QKeyEvent>
#include <QPushButton>

namespace crm {

CVLCommandButton::CVLCommandButton(ControlOwner* owner, ButtonOptions options, Action action)
    : Control(owner, Role::Button), options_(std::move(options)), action_(std::move(action))
{
    auto* button = new QPushButton;
    if (options_.picture.isEmpty()) {
        const bool besideField = options_.with && options_.with->role() == Role::Field;
        button->setText(options_.caption);
        button->setMinimumSize(button->sizeHint().width() + 16, besideField ? 26 : 34);
    } else {
        button->setIcon(picture(options_.picture));
        button->setIconSize({24, 24});
        button->setToolTip(options_.caption);
        button->setMinimumSize(72, 40);
    }
    QObject::connect(button, &QPushButton::clicked, button, [this] { form().dispatch([this] { Click(); }); });
    setWidget(button, options_.caption, {});
}

void CVLCommandButton::Click()
{
    // The order matters: a disabled button returns before leave() is called, and one with
    // checksEntry false, such as "Cerrar", skips that call and acts even when the current field
    // cannot be left.
    if (!isEnabled() || (options_.checksEntry && !form().focus().leave()))
        return;
    form().runEvent("'" + options_.caption.toUpper() + "'", action_);
    form().focus().RestoreFocus();
}

/// A group that is hidden takes its buttons with it.
bool CVLCommandButton::IsActive() const
{
    const Control* with = options_.with;
    return Control::IsActive() && !(with && with->role() == Role::Group && !with->isVisible());
}

void CVLCommandButton::GotFocus(Arrival arrival)
{
    // Other arrivals, such as by mouse, do not run the action.
    if (arrival == Arrival::Forward && reached_)
        reached_();
}

bool CVLCommandButton::KeyPress(QKeyEvent& event)
{
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return form().focus().stepByArrow(event);
    Click();
    return true;
}

} // namespace crm
