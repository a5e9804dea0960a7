/*
 * Holds what the controls of a screen have in common: their widget and label, whether they are
 * enabled and visible, and their link to the screen's focus walk. A control joins that walk as it
 * is constructed, and its widget follows through setWidget(). Questions and requests about the
 * focus go to the walk, which alone knows the current control.
 */
#include "framework/form/control.h"

#include "framework/form/form.h"

#include <QLabel>

namespace crm {

Control::Control(ControlOwner* owner, Role role) : vl_level(owner->form().vl_top_level), owner_(*owner), role_(role)
{
    // The walk reads the role to find the place, so role_ must be set by now.
    form().focus().add(*this);
}

Control::~Control()
{
    // The pointer is null if Qt has already deleted the widget along with its parent.
    delete widget_;
}

void Control::setWidget(QWidget* widget, const QString& name, Placement placement)
{
    widget_ = widget;
    placement_ = std::move(placement);
    widget->setParent(form().content());
    widget->setAccessibleName(name.trimmed());
    // Qt must not move the focus on a click: the screen does, once it has validated.
    if (widget->focusPolicy() != Qt::NoFocus)
        widget->setFocusPolicy(Qt::TabFocus);
}

void Control::setLabel(const QString& caption)
{
    // Call setWidget() first, or the label gets no buddy.
    label_ = new QLabel(caption, form().content());
    // On Linux a screen reader gets a drop-down list's name only through its label.
    label()->setBuddy(widget_);
}

QWidget* Control::widget() const
{
    return widget_;
}

QLabel* Control::label() const
{
    return static_cast<QLabel*>(label_.data());
}

bool Control::IsActive() const
{
    // The skip condition is evaluated at each call, so the answer can change without any call to
    // this control.
    return widget_ && widget_->focusPolicy() != Qt::NoFocus && enabled_ && visible_ && owner_.isPresent() &&
           !(vl_noacc_cond && vl_noacc_cond());
}

bool Control::MouseDown(QWidget&, QMouseEvent&)
{
    if (hasFocus() || widget_->focusPolicy() == Qt::NoFocus)
        return false;
    // When the focus may not come here the press is consumed, and the widget does not react to it.
    return !form().focus().enter(*this, Arrival::ByMouse);
}

void Control::VLSetFocus()
{
    form().focus().enter(*this);
}

bool Control::hasFocus() const
{
    return form().focus().current() == this;
}

void Control::setEnabled(bool enabled)
{
    // Kept apart from the widget's own state, which Qt also turns off while a parent is disabled.
    enabled_ = enabled;
    if (widget_)
        widget_->setEnabled(enabled);
}

void Control::setVisible(bool visible)
{
    visible_ = visible;
    for (QWidget* part : {widget_.data(), label_.data()}) {
        if (part)
            part->setVisible(visible);
    }
}

} // namespace crm
