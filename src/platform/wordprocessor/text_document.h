#pragma once

#include <QTextDocument>

#include <optional>

namespace crm {

/// How a text document is kept in its file.
enum class TextFileFormat {
    /// HTML, which word processors also open under the extension "doc".
    RichText,
    PlainText,
    /// Plain text whose lines end in a carriage return and a line feed.
    PlainTextCrLf,
    /// Written, but not read.
    OpenDocument,
};

/// The format of a file type ("doc", "htm", "html", "txt" or "odt"), if it is one that can be written.
std::optional<TextFileFormat> textFileFormat(const QString& type);

/// A word processor's document. Failures throw `OfficeFailure`.
class TextDocument {
public:
    /// Reads plain UTF-8 text, or rich text that `save` wrote. Saving anything else again would lose some of it.
    TextFileFormat load(const QString& path);
    /// Also reads HTML from other programs, as well as it can.
    void loadTemplate(const QString& path);
    /// Replaces the file in one step.
    void save(const QString& path, TextFileFormat format) const;

    QString text() const;
    /// Replaces the whole text, or adds it as a new last paragraph.
    void put(const QString& text, bool append);
    /// Replaces every occurrence, keeping its format.
    void replace(const QString& oldText, const QString& newText, QTextDocument::FindFlags flags);

    QTextDocument& content() { return content_; }

private:
    QTextDocument content_;
};

} // namespace crm
