#pragma once

#include "platform/value.h"

#include <QStringList>

#include <optional>

namespace crm {

/// A table read from a CSV file. Every row has one value per column, of that column's type.
struct TableFile {
    QStringList columns;
    std::vector<Value::Type> types;
    std::vector<Values> rows;

    /// The position of the column with this name, whatever its letter case.
    std::optional<std::size_t> indexOf(const QString& column) const;
};

/// Reads comma-separated text (UTF-8, or else Latin-1) whose first row names the columns.
///
/// A column holds whole numbers, amounts or YYYY-MM-DD dates when all its filled cells spell one; a quoted cell or a
/// leading zero keeps it text. Gives nothing for a file that cannot be read, has no header, leaves a quote open or has
/// a row longer than the header.
std::optional<TableFile> readTableFile(const QString& path);

} // namespace crm
