#pragma once

#include <QString>

namespace crm {

/// Hands the file at an absolute path to the system's print command; false when that refused it or is missing.
bool sendToPrinter(const QString& path);

} // namespace crm
