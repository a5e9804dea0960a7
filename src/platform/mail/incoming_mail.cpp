#include "platform/mail/incoming_mail.h"

#include "platform/documents/document_file.h"
#include "platform/mail/mime_part.h"

#include <QDir>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace crm {

namespace {

constexpr int deepestNesting = 20;

MailAddresses addressesIn(const QString& header)
{
    MailAddresses addresses = parseAddresses(header);
    for (MailAddress& each : addresses)
        each.name = decodeHeaderText(each.name);
    return addresses;
}

QDateTime momentIn(QString text)
{
    static const QRegularExpression comment(R"(\(.*\))");
    static const QRegularExpression universal("(GMT|UTC?)$");
    text = text.remove(comment).simplified().replace(universal, "+0000");
    return QDateTime::fromString(text, Qt::RFC2822Date).toLocalTime();
}

/// The text of a part. The files that it holds are added to `attachments`.
QString textOf(const MimePart& part, std::vector<MailAttachment>& attachments, int depth = 0)
{
    if (const auto parts = part.parts(); !parts.empty() && depth < deepestNesting) {
        QStringList texts;
        for (const MimePart& inner : parts)
            texts << textOf(inner, attachments, depth + 1);
        texts.removeAll(QString());
        // Alternatives say the same, the plainest first.
        return part.type() == "multipart/alternative" ? texts.value(0) : texts.join('\n');
    }
    if (!part.isAttachment() && part.type() == "text/plain")
        return part.text();
    if (!part.isAttachment() && part.type() == "text/html")
        return QTextDocumentFragment::fromHtml(part.text()).toPlainText();
    attachments.push_back({part.fileName(), part.content()});
    return {};
}

/// The last piece of a name, without what would make it a path, a hidden file or a device on any system.
QString safeFileName(QString name)
{
    static const QRegularExpression folders(R"(.*[/\\])", QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression forbidden(R"([\x00-\x1f<>:"|?*]|\A(?=(con|prn|aux|nul|com\d|lpt\d)(\.|\z)))",
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression edges(R"(\A[. ]+|[. ]+\z)");
    constexpr qsizetype mostBytes = 200;

    name = name.remove(folders).right(mostBytes);
    while (name.toUtf8().size() > mostBytes)
        name.remove(0, 1);
    name.remove(edges).replace(forbidden, "_");
    return name.isEmpty() ? "adjunto" : name;
}

} // namespace

IncomingMail parseMail(const QByteArray& message)
{
    const MimePart top(message);
    IncomingMail mail{.sender = addressesIn(top.header("from")),
                      .to = addressesIn(top.header("to")),
                      .copy = addressesIn(top.header("cc")),
                      .subject = decodeHeaderText(top.header("subject")),
                      .sent = momentIn(top.header("date")),
                      .received = momentIn(top.header("received").section(';', -1))};
    mail.text = textOf(top, mail.attachments);
    return mail;
}

QString saveAttachment(const MailAttachment& attachment, const QString& folder)
{
    const QDir directory(folder);
    directory.mkpath(".");
    const QString name = safeFileName(attachment.name);
    QString path = directory.absoluteFilePath(name);
    for (int copy = 2; QFileInfo::exists(path); ++copy)
        path = directory.absoluteFilePath(QString("(%1) ").arg(copy) + name);
    writeDocumentFile(path, attachment.content);
    return path;
}

} // namespace crm
