#pragma once

#include "platform/value.h"

namespace crm {

/// Shows a warning in a modal box titled like the active screen.
void vl_errmw(const Value& message);

/// Asks a yes/no question. `confirm` is the default answer.
bool vl_confw(const QString& question, bool confirm = false);

/// Shows a message in the status toolbar; an empty one clears it.
void vl_msgw(const Value& message);

} // namespace crm
