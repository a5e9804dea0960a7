#include "framework/grid/grid.h"
#include "framework/grid/grid_view.h"
#include "shell/office/export/sheet_export.h"

namespace crm {

QString CVlSubFile::ToExcel(SheetExport target) const
{
    target.visible = false;
    return vlxlscre(target, exportedTable());
}

void CVlSubFile::becomeVlsubf() const
{
    vlsubf = [this, alive = QPointer(view_)] { return alive ? std::optional(exportedTable()) : std::nullopt; };
}

/// A cell goes out as it is sorted: a number as a number, a code as its text.
TableFile CVlSubFile::exportedTable() const
{
    TableFile exported;
    for (const Column* column : columns_) {
        const QString header = column->options().header.trimmed();
        exported.columns.append(header.isEmpty() ? QString(column->expression_).remove(u'[').remove(u']') : header);
        exported.types.push_back(column->sortKey({}).type());
    }
    for (int row = 0; row < rowCount(); ++row) {
        Values& cells = exported.rows.emplace_back();
        for (const Column* column : columns_)
            cells.push_back(column->sortKey(table_.at(row)[column->index_]));
    }
    return exported;
}

} // namespace crm
