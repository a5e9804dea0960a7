/*
 * Shows a caption as plain text, so that markup in it appears literally, and keeps the accessible
 * name equal to the caption.
 */
#include "framework/controls/label.h"

#include <QLabel>

namespace crm {

CVLLabel::CVLLabel(ControlOwner* owner, const QString& caption, Placement placement) : Control(owner, Role::Field)
{
    auto* text = new QLabel(caption);
    text->setTextFormat(Qt::PlainText);
    setWidget(text, caption, std::move(placement));
}

void CVLLabel::setCaption(const QString& caption)
{
    static_cast<QLabel*>(widget())->setText(caption);
    widget()->setAccessibleName(caption);
}

} // namespace crm
