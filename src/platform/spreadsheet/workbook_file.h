#pragma once

#include "platform/spreadsheet/workbook.h"

// Workbooks are kept as XML Spreadsheet 2003. Failures throw `OfficeFailure`.

namespace crm {

/// Refuses a file with anything that a `Workbook` cannot hold, since saving it again would lose that.
Workbook readWorkbook(const QString& path);

/// Replaces the file in one step.
void writeWorkbook(const Workbook& workbook, const QString& path);

} // namespace crm
