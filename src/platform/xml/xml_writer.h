#pragma once

#include <QSaveFile>
#include <QStringList>
#include <QXmlStreamWriter>

#include <optional>

namespace crm {

/// Writes one UTF-8 XML document at a time, to memory and, when given a name, to a file.
///
/// An operation that would make the document ill-formed writes nothing. `ErrorCode` tells how the last one went.
class VLXMLWriter {
public:
    enum Error { NoError, FileError, Misplaced, BadName, BadCharacter };

    /// Starts a document. With an empty name it is kept in memory only.
    void Open(const QString& fileName);
    /// Ends the elements still open and saves the file, which until now has kept its former content.
    void Close();

    void WriteStartElement(const QString& name);
    void WriteEndElement();
    void WriteElement(const QString& name, const QString& value);
    void WriteText(const QString& text);
    /// Only between an element's start and its content.
    void WriteAttribute(const QString& name, const QString& value);

    Error ErrorCode() const { return error_; }
    QString BufferContent() const { return QString::fromUtf8(buffer_); }

private:
    /// Each records its verdict as the error code.
    bool check(bool condition, Error failure);
    bool checkName(const QString& name);
    bool checkText(const QString& text);

    QByteArray buffer_;
    std::optional<QXmlStreamWriter> stream_;
    std::optional<QSaveFile> file_;
    /// The attributes of the start tag being written; nothing once content has followed it.
    std::optional<QStringList> attributes_;
    int depth_ = 0;
    bool hasRoot_ = false;
    Error error_ = NoError;
};

} // namespace crm
