#pragma once

#include "platform/value.h"

// One-call uses of an existing spreadsheet file, whose name gets ".XLS" when it has no extension. Failures are shown
// to the user.

namespace crm {

/// Shows the file.
void vlxlsvie(const QString& sheet);

/// Where and how `vlxlsval` writes.
struct SheetCell {
    int row = 1;
    int column = 1;
    /// Shows the file afterwards, rather than closing it.
    bool visible = true;
    QString font = "Arial";
    int size = 10;
    int color = -1;
};

/// Writes one formatted cell and saves the file.
void vlxlsval(const QString& sheet, const Value& value, const SheetCell& cell = {});

} // namespace crm
