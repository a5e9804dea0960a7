#pragma once

#include "platform/value.h"

class QTextDocument;

// Word processing. Every operation returns 0 or an `OfficeError`.

namespace crm {

/// Opens a file, or starts a new document when there is none. Nothing is written before it is saved.
int vlWOpen(const QString& fileName, int& handle);
int vlWSave(int handle);
/// Saves as "doc", "htm", "html", "txt" or "odt", and goes on with the new file, whose name gets the type for an
/// extension when it has none. Text mode saves plain text whatever the type; `lineBreaks` ends its lines in CR LF.
int vlWSaveAs(int handle, const QString& fileName, const QString& type = "doc", bool textMode = false,
              bool lineBreaks = false);
/// Drops whatever was not saved.
int vlWClose(int handle);
int vlWShow(int handle);
int vlWHide(int handle);
/// Returns once the system's spooler has the job, whatever `background` says.
int vlWPrint(int handle, bool preview = false, bool background = true);

/// Replaces the whole text, or adds a paragraph at the end.
int vlWPut(int handle, const QString& text, bool append = false);
int vlWGet(int handle, QString& text);
int vlWReplace(int handle, const QString& oldText, const QString& newText, bool matchCase, bool wholeWord);

/// Null for a handle that is not open.
QTextDocument* vlWGetDocument(int handle);
int vlWError(int& error);

int vlWReadOnly(bool readOnly);
int vlWDspMsg(bool display);
int vlWTemplate(const QString& templateName);

/// These need an office suite, and always fail.
int vlWSpellCheck(int handle);
int vlWRunMacro(int handle, const QString& macro, const Values& arguments = {});
int vlWMacroReturnValue(Value& value);

} // namespace crm
