#pragma once

#include "platform/database/backend.h"
#include "platform/database/stored_files.h"

namespace crm {

/// Connects to a database server through an ODBC driver. File columns are handed out into `files`.
std::unique_ptr<Backend> openOdbc(const ConnectionOptions& options, StoredFiles& files);

} // namespace crm
