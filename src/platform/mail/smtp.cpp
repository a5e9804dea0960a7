#include "platform/mail/smtp.h"

#include "platform/documents/office_error.h"

namespace crm {

void checkSmtpAccount(const MailAccount& account)
{
    MailConnection(MailConnection::Protocol::Smtp, account).run("NOOP");
}

void sendMail(const MailAccount& account, const OutgoingMail& mail)
{
    QByteArrayList recipients;
    for (const MailAddresses& group : {mail.to, mail.copy, mail.blindCopy}) {
        for (const MailAddress& recipient : group)
            recipients << checkedAddress(recipient);
    }
    if (recipients.isEmpty())
        throw OfficeFailure(OfficeError::BadArgument, "The message has no recipients");
    MailConnection(MailConnection::Protocol::Smtp, account)
        .deliver(checkedAddress(mail.sender), recipients, composeMail(mail));
}

} // namespace crm
