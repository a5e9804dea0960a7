#pragma once

#include "platform/value.h"

// Spreadsheets. Every operation returns 0 or an `OfficeError`; rows and columns count from 1, and a colour is
// red + 256 × green + 65536 × blue.

namespace crm {

class Workbook;

/// Opens a file, or starts a new workbook when there is none. Nothing is written before `vlXSave`.
int vlXOpen(const QString& fileName, int& handle);
int vlXSave(int handle);
/// Drops whatever was not saved.
int vlXClose(int handle);
int vlXShow(int handle);
int vlXHide(int handle);
/// Prints the current sheet.
int vlXPrint(int handle, bool preview = false);

/// Adds the sheet when there is none of that name.
int vlXSelectSheet(int handle, const QString& name);
int vlXRenameSheet(int handle, const QString& name);
/// Empties the current sheet.
int vlXClear(int handle);

int vlXGet(int handle, int row, int column, Value& value);
int vlXGet(int handle, Value& value, int row, int column, QString& font, int& size, int& color);
int vlXGetFormat(int handle, int row, int column, int& color, QString& font, int& size);
int vlXType(int handle, int row, int column, Value::Type& type);

int vlXPut(int handle, int row, int column, const Value& value);
int vlXPut(int handle, const Value& value, int row, int column, const QString& font, int size, int color);
/// Formats a block of cells. A negative colour or size, or an empty font, leaves that as it is.
int vlXPutFormat(int handle, int row, int column, int height, int width, int color, const QString& font = {},
                 int size = -1);

/// Null for a handle that is not open.
Workbook* vlXGetWorkBook(int handle);
int vlXError(int& error);

int vlXReadOnly(bool readOnly);
int vlXDspMsg(bool display);
/// Whether saving and showing fit the columns to their contents.
int vlXAutoFit(bool fit);
/// With a delimiter, `vlXPut` spreads the pieces of a text over the cells to the right.
int vlXDelimiter(const QString& delimiter);
int vlXTemplate(const QString& templateName);

/// Macros need an office suite: both always fail.
int vlXRunMacro(int handle, const QString& macro, const Values& arguments = {});
int vlXMacroReturnValue(Value& value);

} // namespace crm
