#include "shell/office/export/sheet_export.h"

#include "platform/documents/document_file.h"
#include "platform/spreadsheet/workbook_file.h"
#include "shell/launch.h"
#include "shell/messages.h"

#include <QFileInfo>

namespace crm {

namespace {

void vlSheetLoad(Sheet& sheet, const SheetExport& target, const TableFile& table)
{
    const int titleRow = target.row == 0 ? 1 : target.row;
    const int firstColumn = target.column == 0 ? 1 : target.column;
    for (int field = 0; field < table.columns.size(); ++field) {
        const int column = firstColumn + field;
        int row = titleRow;
        sheet.put(row, column, target.titles.value(field, table.columns[field]));
        sheet.edit(row, column).format.bold = true;
        for (const Values& record : table.rows) {
            const Value value = record.at(field).as(table.types.at(field));
            sheet.put(++row, column, value.type() == Value::Type::Text ? withoutTrailingBlanks(value.toText()) : value);
        }
    }
}

QString refuse(const char* message)
{
    vl_errmw(message);
    return {};
}

} // namespace

QString vlxlscre(const SheetExport& target, const TableFile& table)
{
    const QFileInfo file(withDefaultExtension(target.sheet, "XLS"));
    QString path = file.absoluteFilePath();
    Workbook workbook = file.exists() ? readWorkbook(path) : Workbook();
    vlSheetLoad(workbook.currentSheet(), target, table);
    workbook.currentSheet().fitColumns();
    writeWorkbook(workbook, path);
    if (target.visible)
        ShellDoc(path);
    return path;
}

QString vlxlscre(const SheetExport& target, const QString& tableName)
{
    if (!tableName.isEmpty()) {
        const auto table = readTableFile(withDefaultExtension(tableName, "csv"));
        return table ? vlxlscre(target, *table) : refuse("File does not exist");
    }
    if (!vlsubf)
        return refuse("Subfile variable does not exist");
    const auto table = vlsubf();
    return table ? vlxlscre(target, *table) : refuse("Subfile does not exist");
}

} // namespace crm
