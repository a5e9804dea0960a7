#pragma once

#include "platform/database/connection.h"
#include "platform/database/odbc_handle.h"
#include "platform/database/stored_files.h"

namespace crm {

/// SQL Server's `datetime` starts here, so on that engine this day stands for the empty date.
inline const QDate firstSqlServerDate(1753, 1, 1);

/// All the rows of a statement that has just been executed.
Rows readResult(const OdbcHandle& statement, StoredFiles& files);

} // namespace crm
