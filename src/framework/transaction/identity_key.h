#pragma once

#include "framework/controls/text_box.h"

namespace crm {

/// A key that the database assigns: never typed, and hidden while inserting.
class IdentityKey final : public NumberField {
public:
    IdentityKey(ControlOwner* owner, const QString& column, const QString& label = {})
        : NumberField(owner, column, {.label = label, .name = label.isEmpty() ? column : label, .enabled = false})
    {
    }
};

} // namespace crm
