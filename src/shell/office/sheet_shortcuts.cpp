/*
 * Opens an existing spreadsheet through the `vlX` calls, uses it once, and reports failures in
 * message boxes. `openExisting` does the checking for both entry points, and its 0 tells them to
 * stop.
 */
#include "shell/office/sheet_shortcuts.h"

#include "platform/documents/document_file.h"
#include "shell/messages.h"
#include "shell/office/spreadsheets.h"

#include <QFileInfo>

namespace crm {

namespace {

/// The handle, or 0 after telling the user why not.
int openExisting(const QString& sheet)
{
    const QString path = withDefaultExtension(sheet, "XLS");
    if (!QFileInfo::exists(path)) {
        vl_errmw("Sheet does not exist");
        return 0;
    }
    int handle = 0;
    vlXDspMsg(false); // One message is enough.
    // Kept in a variable because the next `vlXDspMsg` runs through `attempt` as well and replaces
    // the service's stored code.
    const int error = vlXOpen(path, handle);
    vlXDspMsg(true);
    if (error != 0)
        vl_errmw("Could not open sheet");
    return handle;
}

} // namespace

void vlxlsvie(const QString& sheet)
{
    if (const int handle = openExisting(sheet))
        vlXShow(handle);
}

void vlxlsval(const QString& sheet, const Value& value, const SheetCell& cell)
{
    const int handle = openExisting(sheet);
    if (handle == 0)
        return;
    // Row or column 0 means the first one, so row 0, column 3 writes to row 1, column 3.
    vlXPut(handle, value, cell.row == 0 ? 1 : cell.row, cell.column == 0 ? 1 : cell.column, cell.font, cell.size,
           cell.color);
    vlXSave(handle);
    if (cell.visible)
        vlXShow(handle);
    else
        vlXClose(handle);
}

} // namespace crm
