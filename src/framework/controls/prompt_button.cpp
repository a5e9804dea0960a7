#include "framework/controls/prompt_button.h"

#include <QEvent>
#include <QPushButton>

namespace crm {

CVLPromptButton::CVLPromptButton(ControlOwner* owner, const Control& field, const QString& toolTip, Action action)
    : CVLCommandButton(owner, {.caption = toolTip, .picture = "search", .with = &field}, std::move(action)),
      vlcontrolsource(field)
{
    auto* button = static_cast<QPushButton*>(widget());
    button->setIconSize({16, 16});
    button->setFixedSize(30, 26);
    field.widget()->installEventFilter(this);
    // A field that is disabled while its whole window is gives no sign; the button then notices as the window wakes.
    button->installEventFilter(this);
    Refresh();
}

bool CVLPromptButton::eventFilter(QObject*, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::EnabledChange || type == QEvent::ShowToParent || type == QEvent::HideToParent)
        Refresh();
    return false;
}

void CVLPromptButton::Refresh()
{
    if (isEnabled() != vlcontrolsource.isEnabled())
        setEnabled(vlcontrolsource.isEnabled());
    if (isVisible() != vlcontrolsource.isVisible())
        setVisible(vlcontrolsource.isVisible());
}

} // namespace crm
