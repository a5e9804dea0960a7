#pragma once

#include "platform/mail/mail_address.h"

#include <QStringList>

namespace crm {

/// A message to send.
struct OutgoingMail {
    MailAddress sender;
    MailAddresses to;
    MailAddresses copy;
    MailAddresses blindCopy;
    QString subject;
    QString text;
    QStringList attachedFiles;
};

/// The message as it travels, which never names the blind copies. Throws `OfficeFailure` for an invalid address or a
/// file that cannot be read.
QByteArray composeMail(const OutgoingMail& mail);

/// The address by itself. Throws `OfficeFailure` when it is not valid.
QByteArray checkedAddress(const MailAddress& address);

} // namespace crm
