#pragma once

#include <QString>

#include <optional>

namespace crm {

/// Restores the `name=value` lines of "VL_posky.DAT", when the folder has that file. A value named like a global goes
/// to that global.
void restoreSavedValues(const QString& folder = ".");

/// The value restored under this name, whatever its letter case.
std::optional<QString> savedValue(const QString& name);

} // namespace crm
