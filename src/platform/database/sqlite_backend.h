#pragma once

#include "platform/database/backend.h"
#include "platform/database/stored_files.h"

namespace crm {

/// Opens a SQLite database file, by default the one in the user's data folder. A missing file is created with the
/// program's tables; an existing one is never repaired or replaced. File columns are handed out into `files`.
std::unique_ptr<Backend> openSqlite(const QString& file, StoredFiles& files);

} // namespace crm
