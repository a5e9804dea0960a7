/*
 * Keeps workbooks in memory behind integer handles. Calls on a workbook's contents go through the
 * service's `with`, which hands the open workbook to a lambda; cell reads share `readCell`, and
 * edits share `change`, which also refreshes the window. Cells are reached through the current
 * sheet, so `vlXSelectSheet` decides what later calls touch. Template, delimiter, auto-fit,
 * read-only and message settings belong to the one shared service, not to a handle.
 */
#include "shell/office/spreadsheets.h"

#include "platform/printing/printing.h"
#include "platform/spreadsheet/workbook_file.h"
#include "platform/spreadsheet/workbook_view.h"
#include "shell/office/document_service.h"

#include <QTextDocument>

namespace crm {

namespace {

/// A workbook behind a handle.
struct OpenWorkbook {
    // A file with content wins over the template, which only fills a workbook that would otherwise
    // start empty. The body uses `file` because `source` has already been moved from.
    OpenWorkbook(DocumentFile source, const QString& templateName) : file(std::move(source))
    {
        if (file.hasContent())
            workbook = readWorkbook(file.path);
        else if (!templateName.isEmpty())
            workbook = readWorkbook(templateName);
    }

    DocumentFile file;
    Workbook workbook;
    // Null until the first `vlXShow`. Declared after the workbook it is built on, so that it is
    // destroyed first.
    std::unique_ptr<WorkbookWindow> window;
};

/// The spreadsheet service.
struct VlExcel : DocumentService<OpenWorkbook> {
    bool autoFit = false;
    QString delimiter;
};

VlExcel& VlExcelApp()
{
    return sharedService<VlExcel>();
}

int readCell(int handle, int row, int column, const std::function<void(const Cell&)>& read)
{
    return VlExcelApp().with(handle, [&](OpenWorkbook& open) { read(open.workbook.currentSheet().cell(row, column)); });
}

// An operation that throws skips the refresh. Edits made elsewhere, such as through the pointer
// from `vlXGetWorkBook`, don't pass here and appear only at the next refresh.
int change(int handle, const std::function<void(Workbook&)>& operation)
{
    return VlExcelApp().with(handle, [&](OpenWorkbook& open) {
        operation(open.workbook);
        if (open.window)
            open.window->refresh();
    });
}

void fitIfWanted(Workbook& workbook)
{
    if (VlExcelApp().autoFit)
        workbook.fitColumns();
}

// Color 0 is a real color, black, so only negative values mean "keep"; a size of 0 is also left
// out.
void restyle(CellFormat& format, int color, const QString& font, int size)
{
    if (color >= 0)
        format.color = color;
    if (!font.isEmpty())
        format.font = font;
    if (size > 0)
        format.size = size;
}

} // namespace

int vlXOpen(const QString& fileName, int& handle)
{
    return VlExcelApp().open(fileName, handle);
}

int vlXSave(int handle)
{
    return VlExcelApp().with(handle, [](OpenWorkbook& open) {
        // The checks come before the write, so a failure here leaves the file on disk as it was.
        open.file.checkWritable();
        // Another program may have put more into the file, since it was opened, than a workbook can keep.
        if (open.file.hasContent())
            readWorkbook(open.file.path);
        // Fitting alters the workbook in memory too, so it waits until the checks have passed.
        fitIfWanted(open.workbook);
        writeWorkbook(open.workbook, open.file.path);
    });
}

int vlXClose(int handle)
{
    return VlExcelApp().close(handle);
}

int vlXShow(int handle)
{
    return VlExcelApp().with(handle, [](OpenWorkbook& open) {
        fitIfWanted(open.workbook);
        // The window is made once and then kept, so showing again reuses it; the refresh below
        // picks up the fitted columns.
        if (!open.window)
            open.window = std::make_unique<WorkbookWindow>(open.workbook);
        open.window->refresh();
        open.file.show(*open.window);
    });
}

int vlXHide(int handle)
{
    return VlExcelApp().hide(handle);
}

int vlXPrint(int handle, bool preview)
{
    return VlExcelApp().with(handle, [&](OpenWorkbook& open) {
        printDocument(*printableSheet(open.workbook.currentSheet()), open.file.title(), preview);
    });
}

int vlXSelectSheet(int handle, const QString& name)
{
    return change(handle, [&](Workbook& workbook) { workbook.selectSheet(name.trimmed()); });
}

int vlXRenameSheet(int handle, const QString& name)
{
    return change(handle, [&](Workbook& workbook) { workbook.renameSheet(name); });
}

int vlXClear(int handle)
{
    return change(handle, [](Workbook& workbook) { workbook.currentSheet().rows.clear(); });
}

int vlXGet(int handle, int row, int column, Value& value)
{
    // Cleared first, so that a failed read leaves an empty value rather than the caller's old one.
    value = {};
    return readCell(handle, row, column, [&](const Cell& cell) { value = cell.value; });
}

int vlXGet(int handle, Value& value, int row, int column, QString& font, int& size, int& color)
{
    // The format is read only if the value was, and the first failure is the one returned.
    const int result = vlXGet(handle, row, column, value);
    return result != 0 ? result : vlXGetFormat(handle, row, column, color, font, size);
}

int vlXGetFormat(int handle, int row, int column, int& color, QString& font, int& size)
{
    return readCell(handle, row, column, [&](const Cell& cell) {
        color = cell.format.color;
        font = cell.format.font;
        size = cell.format.size;
    });
}

int vlXType(int handle, int row, int column, Value::Type& type)
{
    return readCell(handle, row, column, [&](const Cell& cell) { type = cell.value.type(); });
}

int vlXPut(int handle, int row, int column, const Value& value)
{
    return change(handle, [&](Workbook& workbook) {
        // Only text is split; numbers and other types go into one cell whole. With ";" as
        // delimiter, "a;b;c" put at column 2 fills columns 2, 3 and 4, as `column` moves on after
        // each piece. An empty piece still takes its cell.
        const QString& delimiter = VlExcelApp().delimiter;
        if (delimiter.isEmpty() || value.type() != Value::Type::Text)
            return workbook.currentSheet().put(row, column, value);
        for (const QString& piece : value.toText().split(delimiter))
            workbook.currentSheet().put(row, column++, piece);
    });
}

int vlXPut(int handle, const Value& value, int row, int column, const QString& font, int size, int color)
{
    const int result = vlXPut(handle, row, column, value);
    return result != 0 ? result : vlXPutFormat(handle, row, column, 1, 1, color, font, size);
}

int vlXPutFormat(int handle, int row, int column, int height, int width, int color, const QString& font, int size)
{
    return change(handle, [&](Workbook& workbook) {
        // Both corners are checked before the first cell is edited, so a bad block is refused
        // whole. Row 5 with height 3 ends at row 5 + 3 - 1 = 7. The sum is made in 64 bits because
        // a large row plus a large height could overflow an int.
        Sheet::checkPlace(height, width);
        Sheet::checkPlace(qint64{row} + height - 1, qint64{column} + width - 1);
        for (int down = 0; down < height; ++down) {
            for (int across = 0; across < width; ++across)
                restyle(workbook.currentSheet().edit(row + down, column + across).format, color, font.trimmed(), size);
        }
    });
}

Workbook* vlXGetWorkBook(int handle)
{
    Workbook* workbook = nullptr;
    // The lambda doesn't run for an unknown handle, so the pointer stays null. The workbook still
    // belongs to the service and must not be used after `vlXClose`.
    VlExcelApp().with(handle, [&](OpenWorkbook& open) { workbook = &open.workbook; });
    return workbook;
}

int vlXError(int& error)
{
    // Reads the code without going through `attempt`, so asking does not reset it.
    return error = VlExcelApp().error();
}

int vlXReadOnly(bool readOnly)
{
    // Like the other setters, this counts as an operation: its success replaces the code of an
    // earlier failure, so read `vlXError` first.
    return VlExcelApp().set(VlExcelApp().readOnly, readOnly);
}

int vlXDspMsg(bool display)
{
    return VlExcelApp().set(VlExcelApp().displayMessages, display);
}

int vlXAutoFit(bool fit)
{
    return VlExcelApp().set(VlExcelApp().autoFit, fit);
}

int vlXDelimiter(const QString& delimiter)
{
    return VlExcelApp().set(VlExcelApp().delimiter, delimiter);
}

int vlXTemplate(const QString& templateName)
{
    return VlExcelApp().set(VlExcelApp().templateName, templateName.trimmed());
}

int vlXRunMacro(int, const QString&, const Values&)
{
    return VlExcelApp().unsupported("macros");
}

int vlXMacroReturnValue(Value& value)
{
    value = {};
    return VlExcelApp().unsupported("macros");
}

} // namespace crm
