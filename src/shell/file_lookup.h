#pragma once

#include <QString>

namespace crm {

/// The full path of the file of that name in the folder, whatever its letter case; empty when there is none.
QString findFile(const QString& name, const QString& folder = ".");

} // namespace crm
