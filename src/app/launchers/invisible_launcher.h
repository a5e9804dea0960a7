#pragma once

#include <QString>

namespace crm {

/// Runs one of `programs()` in place of the main window. The application ends once the program has returned and the
/// screens that it opened have closed.
void launchAlone(const QString& program);

} // namespace crm
