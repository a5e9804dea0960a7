#pragma once

#include "platform/mail/mail_address.h"

#include <QDateTime>
#include <QStringList>

namespace crm {

/// A file that came with a message. Its name is the sender's, and not to be trusted.
struct MailAttachment {
    QString name;
    QByteArray content;
};

/// A message that was received.
struct IncomingMail {
    MailAddresses sender;
    MailAddresses to;
    MailAddresses copy;
    QString subject;
    QString text;
    QDateTime sent;
    /// When the mailbox's server took it, if it says.
    QDateTime received;
    std::vector<MailAttachment> attachments;
};

/// Reads a message as it travels. What is not its text becomes an attachment.
IncomingMail parseMail(const QByteArray& message);

/// Saves an attachment directly inside the folder, beside any file of the same name, and returns its path. Throws
/// `OfficeFailure`.
QString saveAttachment(const MailAttachment& attachment, const QString& folder);

} // namespace crm
