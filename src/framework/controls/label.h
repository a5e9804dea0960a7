#pragma once

#include "framework/form/control.h"

namespace crm {

/// A text that belongs to no field, such as a note or a unit. It stands where a field would.
class CVLLabel final : public Control {
public:
    CVLLabel(ControlOwner* owner, const QString& caption, Placement placement = {});

    void setCaption(const QString& caption);
};

} // namespace crm
