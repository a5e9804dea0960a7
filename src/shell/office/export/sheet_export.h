#pragma once

#include "platform/table_file.h"

#include <functional>

namespace crm {

/// Gives the rows of the active grid, or nothing once they are gone. Empty until a grid has been active.
inline std::function<std::optional<TableFile>()> vlsubf;

/// Where an export goes.
struct SheetExport {
    /// Gets ".XLS" when it has no extension. A file that exists keeps the cells that the export does not cover.
    QString sheet;
    int row = 1;
    int column = 1;
    /// In place of the columns' names.
    QStringList titles;
    /// Opens the file afterwards in the system's spreadsheet program.
    bool visible = true;
};

/// Writes a table into a spreadsheet file, under a bold row of titles, and returns the file's full path. A file that
/// cannot be read or written is left as it was, and `OfficeFailure` is thrown.
QString vlxlscre(const SheetExport& target, const TableFile& table);

/// The same for the table in a CSV file or, given no name, for the active grid's. When there is no such table it says
/// so and returns an empty path.
QString vlxlscre(const SheetExport& target, const QString& tableName = {});

} // namespace crm
