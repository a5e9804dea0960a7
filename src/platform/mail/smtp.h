#pragma once

#include "platform/mail/mail_connection.h"
#include "platform/mail/outgoing_mail.h"

// Sending mail. Each call has a connection of its own; failures throw `OfficeFailure`.

namespace crm {

/// Checks that the server answers and accepts the account.
void checkSmtpAccount(const MailAccount& account);

void sendMail(const MailAccount& account, const OutgoingMail& mail);

} // namespace crm
