#pragma once

#include "platform/database/backend.h"

namespace crm {

/// Connects to a database server through an ODBC driver.
std::unique_ptr<Backend> openOdbc(const ConnectionOptions& options);

} // namespace crm
