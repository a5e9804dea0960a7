/*
 * Wraps a titled group box, which itself refuses the focus, as a control of its owner.
 */
#include "framework/controls/group.h"

#include <QGroupBox>

namespace crm {

CVLRect::CVLRect(ControlOwner* owner, const Options& options) : Control(owner, Role::Group)
{
    auto* box = new QGroupBox(options.title);
    box->setFocusPolicy(Qt::NoFocus);
    setWidget(box, options.title, {.beside = options.beside});
}

} // namespace crm
