#pragma once

#include "platform/value.h"
#include "shell/globals.h"

#include <chrono>
#include <functional>

namespace crm {

/// What messages need from the screens. The framework fills it in.
struct MessageHost {
    std::function<QString()> activeTitle;
    std::function<void(const QString&)> showStatus;
};

MessageHost& messageHost();

/// Shows a warning in a modal box titled like the active screen.
void vl_errmw(const Value& message);

/// Shows a warning with OK and Cancel, after either of which work goes on.
void warnAndGoOn(const QString& message);

/// Asks a yes/no question. `confirm` is the default answer.
bool vl_confw(const QString& question, bool confirm = false);

/// Shows a message in the status toolbar, or in the one-line window while that is up; an empty one clears it.
void vl_msgw(const Value& message);

/// Shows a text in the one-line window in the middle of the frame, until the focus moves or the text is empty.
void vl_rmsgw(const QString& text);

/// How long a loop runs before `vl_rptcw` looks at the keyboard. Keys typed ahead of a shorter one are left alone.
inline std::chrono::milliseconds cancelCheckDelay{250};

/// The cancel check of a long loop, cheap enough for every row: a pending Esc asks whether to cancel, and other keys
/// are dropped. Returns the flag, which stays set once the user has said yes.
bool vl_rptcw(bool& cancelled = usercancel);

} // namespace crm
