/*
 * Loads, edits and saves a document held as a QTextDocument. Every file is read through
 * readText(), which refuses what is not clean UTF-8 text, and isMarkup() then chooses between HTML
 * and plain text. load() accepts only HTML with Qt's own rich text mark, while loadTemplate()
 * takes any. The format that load() returns can be handed to save() to keep the kind of file and
 * its line ends.
 */
#include "platform/wordprocessor/text_document.h"

#include "platform/documents/document_file.h"
#include "platform/documents/office_error.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocumentWriter>

#include <map>

namespace crm {

namespace {

OfficeFailure unknownFormat(const QString& path)
{
    return {OfficeError::UnknownFormat, path + " is not a document that this program can keep"};
}

QString readText(const QString& path)
{
    // Being stateless, the decoder reports a character cut off at the end of the file as an error,
    // where it would otherwise wait for more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(readDocumentFile(path));
    if (decoder.hasError() || text.contains(QChar::Null) || text.startsWith("{\\rtf") || text.startsWith("%PDF"))
        throw unknownFormat(path);
    return text;
}

bool isMarkup(const QString& text)
{
    static const QRegularExpression start(R"(\A\s*<(!doctype|html|\?xml))", QRegularExpression::CaseInsensitiveOption);
    return start.match(text).hasMatch();
}

QByteArray asOpenDocument(const QTextDocument& document)
{
    // The document is built in memory first, so a failed conversion throws before the target file
    // is touched.
    QBuffer buffer;
    if (!QTextDocumentWriter(&buffer, "odf").write(&document))
        throw OfficeFailure(OfficeError::CannotWrite, "Could not write the document as OpenDocument text");
    return buffer.data();
}

} // namespace

std::optional<TextFileFormat> textFileFormat(const QString& type)
{
    using enum TextFileFormat;
    static const std::map<QString, TextFileFormat> formats = {
        {"doc", RichText}, {"htm", RichText}, {"html", RichText}, {"txt", PlainText}, {"odt", OpenDocument}};
    const auto found = formats.find(type.toLower());
    return found == formats.end() ? std::nullopt : std::optional(found->second);
}

TextFileFormat TextDocument::load(const QString& path)
{
    const QString text = readText(path);
    if (!isMarkup(text)) {
        content_.setPlainText(text);
        // One such line end anywhere is enough: "a\r\nb\nc" is later saved with a carriage return
        // before both line feeds.
        return text.contains("\r\n") ? TextFileFormat::PlainTextCrLf : TextFileFormat::PlainText;
    }
    if (!text.contains(R"(<meta name="qrichtext")"))
        throw unknownFormat(path);
    content_.setHtml(text);
    return TextFileFormat::RichText;
}

void TextDocument::loadTemplate(const QString& path)
{
    if (const QString text = readText(path); isMarkup(text))
        content_.setHtml(text);
    else
        content_.setPlainText(text);
}

void TextDocument::save(const QString& path, TextFileFormat format) const
{
    switch (format) {
    case TextFileFormat::RichText:
        // The byte order mark tells word processors the encoding; not all of them heed the one named inside.
        return writeDocumentFile(path, (QChar(QChar::ByteOrderMark) + content_.toHtml()).toUtf8());
    case TextFileFormat::PlainText:
        return writeDocumentFile(path, text().toUtf8());
    case TextFileFormat::PlainTextCrLf:
        return writeDocumentFile(path, text().replace('\n', "\r\n").toUtf8());
    case TextFileFormat::OpenDocument:
        return writeDocumentFile(path, asOpenDocument(content_));
    }
}

QString TextDocument::text() const
{
    // The plain text has line feeds for every kind of break, but has lost its no-break spaces.
    QString text = content_.toPlainText();
    // Both forms have the same length, because toPlainText() swaps characters one for one, so a
    // position found in the raw text is valid in the other.
    const QString raw = content_.toRawText();
    for (qsizetype at = raw.indexOf(QChar::Nbsp); at >= 0; at = raw.indexOf(QChar::Nbsp, at + 1))
        text[at] = QChar::Nbsp;
    return text;
}

void TextDocument::put(const QString& text, bool append)
{
    // An empty document takes the text as its first paragraph; the line feed used below would
    // leave a blank one before it.
    if (!append || content_.isEmpty())
        return content_.setPlainText(text);
    QTextCursor cursor(&content_);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText('\n' + text);
}

void TextDocument::replace(const QString& oldText, const QString& newText, QTextDocument::FindFlags flags)
{
    if (oldText.isEmpty())
        throw OfficeFailure(OfficeError::BadArgument, "There is no text to look for");
    // After insertText() the cursor stands behind the new text, and a forward search goes on from
    // there. Replacing "a" with "aa" therefore ends, as the inserted letters are not searched
    // again.
    for (QTextCursor found = content_.find(oldText, 0, flags); !found.isNull();
         found = content_.find(oldText, found, flags))
        found.insertText(newText);
}

} // namespace crm
