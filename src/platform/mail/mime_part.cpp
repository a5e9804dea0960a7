#include "platform/mail/mime_part.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <cctype>

namespace crm {

namespace {

/// Text in the named character set; failing that in UTF-8, or at last in Latin-1.
QString decodeText(const QByteArray& bytes, const QString& charset = {})
{
    for (const QString& name : {charset, QString("UTF-8")}) {
        if (name.isEmpty())
            continue;
        QStringDecoder decoder(name.toLatin1().constData(), QStringDecoder::Flag::Stateless);
        if (!decoder.isValid())
            continue;
        if (QString text = decoder(bytes); !decoder.hasError())
            return text;
    }
    return QString::fromLatin1(bytes);
}

QByteArray fromQuotedPrintable(QByteArray text)
{
    text.replace("=\r\n", "").replace("=\n", "");
    const auto isHexDigit = [&](qsizetype at) { return at < text.size() && std::isxdigit(uchar(text[at])); };
    QByteArray bytes;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == '=' && isHexDigit(at + 1) && isHexDigit(at + 2)) {
            bytes += QByteArray::fromHex(text.sliced(at + 1, 2));
            at += 2;
        } else {
            bytes += text[at];
        }
    }
    return bytes;
}

/// The line that starts at `position`, without its ending. Moves `position` to the next one.
QByteArray takeLine(const QByteArray& text, qsizetype& position)
{
    const qsizetype feed = text.indexOf('\n', position);
    const qsizetype end = feed < 0 ? text.size() : feed;
    const QByteArray line = text.sliced(position, end - position);
    position = std::min(end + 1, text.size());
    return line.endsWith('\r') ? line.chopped(1) : line;
}

} // namespace

QString decodeHeaderText(const QString& text)
{
    // The blanks between two encoded words are not part of the text.
    static const QRegularExpression word(R"(=\?([^?\s]+)\?([BbQq])\?([^?\s]*)\?=(?:\s+(?==\?))?)");
    QString decoded;
    qsizetype position = 0;
    for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
        QByteArray bytes = match.captured(3).toLatin1();
        bytes = match.captured(2).toUpper() == "B" ? QByteArray::fromBase64(bytes)
                                                   : fromQuotedPrintable(bytes.replace('_', ' '));
        decoded += text.sliced(position, match.capturedStart() - position) + decodeText(bytes, match.captured(1));
        position = match.capturedEnd();
    }
    return decoded + text.sliced(position);
}

MimePart::MimePart(const QByteArray& source)
{
    QByteArrayList fields;
    qsizetype position = 0;
    for (QByteArray line; !(line = takeLine(source, position)).isEmpty();) {
        if (!fields.isEmpty() && (line.startsWith(' ') || line.startsWith('\t')))
            fields.last() += line;
        else
            fields << line;
    }
    for (const QByteArray& field : fields) {
        const qsizetype colon = field.indexOf(':');
        headers_.emplace(field.left(colon).trimmed().toLower(), decodeText(field.mid(colon + 1).trimmed()));
    }
    body_ = source.sliced(position);
}

QString MimePart::header(const QByteArray& name) const
{
    const auto found = headers_.find(name);
    return found == headers_.end() ? QString() : found->second;
}

QString MimePart::type() const
{
    const QString type = header("content-type").section(';', 0, 0).trimmed().toLower();
    return type.isEmpty() ? "text/plain" : type;
}

QString MimePart::fileName() const
{
    const QString name = parameter("content-disposition", "filename");
    return decodeHeaderText(name.isEmpty() ? parameter("content-type", "name") : name);
}

bool MimePart::isAttachment() const
{
    return header("content-disposition").startsWith("attachment", Qt::CaseInsensitive) || !fileName().isEmpty();
}

QByteArray MimePart::content() const
{
    const QString encoding = header("content-transfer-encoding").toLower();
    if (encoding == "base64")
        return QByteArray::fromBase64(body_);
    return encoding == "quoted-printable" ? fromQuotedPrintable(body_) : body_;
}

QString MimePart::text() const
{
    return decodeText(content(), parameter("content-type", "charset")).replace("\r\n", "\n");
}

std::vector<MimePart> MimePart::parts() const
{
    const QByteArray boundary = parameter("content-type", "boundary").toUtf8();
    if (!type().startsWith("multipart/") || boundary.isEmpty())
        return {};

    const QByteArray separator = "--" + boundary;
    const QByteArray terminator = separator + "--";
    std::vector<MimePart> parts;
    qsizetype start = -1;
    qsizetype end = 0; // The line break before a separator belongs to the separator.
    for (qsizetype position = 0; position < body_.size();) {
        const qsizetype lineStart = position;
        const QByteArray line = takeLine(body_, position);
        const QByteArray marker = line.startsWith(separator) ? line.trimmed() : QByteArray();
        if (marker != separator && marker != terminator) {
            end = lineStart + line.size();
            continue;
        }
        if (start >= 0)
            parts.emplace_back(body_.sliced(start, end - start));
        if (marker == terminator)
            return parts;
        start = end = position;
    }
    if (start >= 0)
        parts.emplace_back(body_.sliced(start));
    return parts;
}

QString MimePart::parameter(const QByteArray& headerName, const QString& name) const
{
    // A long value comes in numbered pieces. A piece marked "*" is percent-encoded, the first after "charset''".
    static const QRegularExpression piece(
        R"re(;\s*([\w-]+)(?:\*\d+)?(\*)?\s*=\s*(?:"((?:[^"\\]|\\.)*+)"|([^;\s]*)))re");
    static const QRegularExpression escape(R"(\\(["\\]))");
    QString charset;
    QByteArray value;
    for (const QRegularExpressionMatch& match : piece.globalMatch(header(headerName))) {
        if (match.captured(1).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        QString text = match.captured(3).replace(escape, "\\1") + match.captured(4);
        const bool encoded = match.hasCaptured(2);
        if (encoded && text.count('\'') >= 2) {
            charset = text.section('\'', 0, 0);
            text = text.section('\'', 2);
            value.clear();
        }
        value += encoded ? QByteArray::fromPercentEncoding(text.toUtf8()) : text.toUtf8();
    }
    return decodeText(value, charset);
}

} // namespace crm
