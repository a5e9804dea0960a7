/*
 * Keeps text documents in memory behind integer handles, each with its file, its format and, once
 * shown, a window. Calls on a document go through the service's `with`, and both ways of saving
 * end in `save`. The format is settled at opening and changes only when `vlWSaveAs` succeeds, so a
 * later `vlWSave` writes the same kind of file to the same place.
 */
#include "shell/office/word_processing.h"

#include "platform/documents/document_file.h"
#include "platform/printing/printing.h"
#include "platform/wordprocessor/text_document.h"
#include "shell/office/document_service.h"

#include <QFileInfo>
#include <QTextEdit>

namespace crm {

namespace {

/// A text document behind a handle.
struct OpenText {
    // The format is first taken from the extension, which is all a new document has; loading a
    // file with content replaces it with the format that `load` reports. `file` must stay declared
    // before `format`, whose initializer reads its path.
    OpenText(DocumentFile source, const QString& templateName)
        : file(std::move(source)), format(textFileFormat(QFileInfo(file.path).suffix()))
    {
        if (file.hasContent())
            format = document.load(file.path);
        else if (!templateName.isEmpty())
            document.loadTemplate(templateName);
    }

    DocumentFile file;
    /// None for a new document whose extension is not one that can be written.
    std::optional<TextFileFormat> format;
    TextDocument document;
    // Declared after `document`, which it displays, so that the window is destroyed first.
    std::unique_ptr<QTextEdit> window;
};

using VlWord = DocumentService<OpenText>;

VlWord& VlWordApp()
{
    return sharedService<VlWord>();
}

// Both refusals come before the write, so neither touches the file on disk.
void save(const TextDocument& document, const DocumentFile& file, std::optional<TextFileFormat> format)
{
    file.checkWritable();
    if (!format)
        throw unsupportedFailure("the file type of " + file.title());
    document.save(file.path, *format);
}

} // namespace

int vlWOpen(const QString& fileName, int& handle)
{
    return VlWordApp().open(fileName.trimmed(), handle);
}

int vlWSave(int handle)
{
    return VlWordApp().with(handle, [](OpenText& open) { save(open.document, open.file, open.format); });
}

// With type "txt" and the name "carta", the file becomes "carta.txt"; a name that has an extension
// keeps it. The format follows `type`, or text mode, and not that extension.
int vlWSaveAs(int handle, const QString& fileName, const QString& type, bool textMode, bool lineBreaks)
{
    return VlWordApp().with(handle, [&](OpenText& open) {
        auto format = textMode ? TextFileFormat::PlainText : textFileFormat(type.trimmed());
        // Line breaks matter only for plain text, whether it came from text mode or from the type;
        // other formats ignore the flag.
        if (format == TextFileFormat::PlainText && lineBreaks)
            format = TextFileFormat::PlainTextCrLf;
        DocumentFile file(fileName.trimmed(), false);
        file.path = withDefaultExtension(file.path, type.trimmed());
        // Read-only holds for the file that was opened, not for its contents: a copy under another
        // name can be written, while saving over the same file stays barred.
        file.readOnly = open.file.readOnly && QFileInfo(file.path) == QFileInfo(open.file.path);
        save(open.document, file, format);
        // Reached only when the save did not throw, so after a failure the handle still has its
        // old file and format.
        open.file = file;
        open.format = format;
    });
}

int vlWClose(int handle)
{
    return VlWordApp().close(handle);
}

int vlWShow(int handle)
{
    return VlWordApp().with(handle, [](OpenText& open) {
        if (!open.window) {
            open.window = std::make_unique<QTextEdit>();
            // The editor displays the handle's own document, not a copy, so later `vlWPut` and
            // `vlWReplace` calls appear without a refresh.
            open.window->setDocument(&open.document.content());
            // Keeps the user from typing into the document behind the handle.
            open.window->setReadOnly(true);
        }
        open.file.show(*open.window);
    });
}

int vlWHide(int handle)
{
    return VlWordApp().hide(handle);
}

int vlWPrint(int handle, bool preview, bool)
{
    return VlWordApp().with(
        handle, [&](OpenText& open) { printDocument(open.document.content(), open.file.title(), preview); });
}

int vlWPut(int handle, const QString& text, bool append)
{
    return VlWordApp().with(handle, [&](OpenText& open) { open.document.put(text, append); });
}

int vlWGet(int handle, QString& text)
{
    return VlWordApp().with(handle, [&](OpenText& open) { text = open.document.text(); });
}

int vlWReplace(int handle, const QString& oldText, const QString& newText, bool matchCase, bool wholeWord)
{
    QTextDocument::FindFlags flags;
    flags.setFlag(QTextDocument::FindCaseSensitively, matchCase).setFlag(QTextDocument::FindWholeWords, wholeWord);
    return VlWordApp().with(handle, [&](OpenText& open) { open.document.replace(oldText, newText, flags); });
}

QTextDocument* vlWGetDocument(int handle)
{
    QTextDocument* content = nullptr;
    // For an unknown handle the lambda doesn't run and the result stays null. The document remains
    // the service's, so the pointer must not outlive the handle.
    VlWordApp().with(handle, [&](OpenText& open) { content = &open.document.content(); });
    return content;
}

int vlWError(int& error)
{
    return error = VlWordApp().error();
}

int vlWReadOnly(bool readOnly)
{
    // Setters record a code as well, so a successful one wipes out an earlier failure before
    // `vlWError` can give it.
    return VlWordApp().set(VlWordApp().readOnly, readOnly);
}

int vlWDspMsg(bool display)
{
    return VlWordApp().set(VlWordApp().displayMessages, display);
}

int vlWTemplate(const QString& templateName)
{
    return VlWordApp().set(VlWordApp().templateName, templateName);
}

int vlWSpellCheck(int)
{
    return VlWordApp().unsupported("spell checking");
}

int vlWRunMacro(int, const QString&, const Values&)
{
    return VlWordApp().unsupported("macros");
}

int vlWMacroReturnValue(Value& value)
{
    // Emptied even though the call fails, so the caller can't mistake an old value for a macro's
    // result.
    value = {};
    return VlWordApp().unsupported("macros");
}

} // namespace crm
