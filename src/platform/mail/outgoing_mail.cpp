#include "platform/mail/outgoing_mail.h"

#include "platform/documents/document_file.h"
#include "platform/documents/office_error.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUuid>

namespace crm {

namespace {

/// Free text as it may stand in a header: on one line, and encoded unless it is short and made of plain words.
QByteArray headerText(const QString& freeText)
{
    static const QRegularExpression lineBreaks("[\r\n]+");
    static const QRegularExpression plainWords(R"(\A[A-Za-z0-9 -]{0,60}\z)");
    constexpr qsizetype bytesPerWord = 39;

    const QString text = QString(freeText).replace(lineBreaks, " ");
    QByteArray bytes = text.toUtf8();
    if (plainWords.match(text).hasMatch())
        return bytes;

    QByteArrayList words;
    for (qsizetype start = 0, end = 0; start < bytes.size(); start = end) {
        end = std::min(start + bytesPerWord, bytes.size());
        while (end < bytes.size() && (bytes[end] & 0xc0) == 0x80) // A word holds whole characters.
            --end;
        words << "=?UTF-8?B?" + bytes.sliced(start, end - start).toBase64() + "?=";
    }
    return words.join("\r\n ");
}

QByteArray addressHeader(const QByteArray& name, const MailAddresses& addresses)
{
    QByteArrayList entries;
    for (const MailAddress& each : addresses) {
        const QByteArray address = checkedAddress(each);
        entries << (each.name.isEmpty() ? address : headerText(each.name) + " <" + address + '>');
    }
    return entries.isEmpty() ? QByteArray() : name + ": " + entries.join(",\r\n ") + "\r\n";
}

QByteArray part(const QByteArray& headers, const QByteArray& content)
{
    constexpr qsizetype bytesPerLine = 57;
    QByteArray part = headers + "Content-Transfer-Encoding: base64\r\n\r\n";
    for (qsizetype start = 0; start < content.size(); start += bytesPerLine)
        part += content.mid(start, bytesPerLine).toBase64() + "\r\n";
    return part;
}

QByteArray textPart(QString text)
{
    static const QRegularExpression lineEnd("\r\n?|\n");
    return part("Content-Type: text/plain; charset=UTF-8\r\n", text.replace(lineEnd, "\r\n").toUtf8());
}

QByteArray attachmentPart(const QString& path)
{
    // Messages and multiparts may not be encoded, so they travel as plain data.
    QByteArray type = QMimeDatabase().mimeTypeForFile(path).name().toLatin1();
    if (type.startsWith("message/") || type.startsWith("multipart/"))
        type = "application/octet-stream";
    const QByteArray name = QFileInfo(path).fileName().toUtf8().toPercentEncoding();
    return part("Content-Type: " + type + "\r\nContent-Disposition: attachment;\r\n filename*=UTF-8''" + name + "\r\n",
                readDocumentFile(path));
}

QByteArray body(const OutgoingMail& mail)
{
    if (mail.attachedFiles.isEmpty())
        return textPart(mail.text);

    const QByteArray boundary = "=_next_part"; // Cannot occur in base64.
    const QByteArray separator = "\r\n--" + boundary;
    QByteArray body = "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n";
    body += separator + "\r\n" + textPart(mail.text);
    for (const QString& path : mail.attachedFiles)
        body += separator + "\r\n" + attachmentPart(path);
    return body + separator + "--\r\n";
}

} // namespace

QByteArray checkedAddress(const MailAddress& address)
{
    if (!address.isValid())
        throw OfficeFailure(OfficeError::BadArgument, "Invalid mail address: " + address.address);
    return address.address.toLatin1();
}

QByteArray composeMail(const OutgoingMail& mail)
{
    const QByteArray domain = checkedAddress(mail.sender).split('@').last();
    QByteArray message = "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    message += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::Id128) + '@' + domain + ">\r\n";
    message += addressHeader("From", {mail.sender}) + addressHeader("To", mail.to) + addressHeader("Cc", mail.copy);
    message += "Subject: " + headerText(mail.subject) + "\r\nMIME-Version: 1.0\r\n";
    return message + body(mail);
}

} // namespace crm
