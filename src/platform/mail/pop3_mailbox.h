#pragma once

#include "platform/mail/incoming_mail.h"
#include "platform/mail/mail_connection.h"

namespace crm {

/// A session with a POP3 mailbox. Deletions take effect when it ends; failures throw `OfficeFailure`.
class Pop3Mailbox {
public:
    /// A message's number in this session, and the name it keeps in all of them.
    struct Entry {
        int number = 0;
        QByteArray id;
    };

    explicit Pop3Mailbox(const MailAccount& account);

    /// The messages that were there at login, oldest first.
    const std::vector<Entry>& entries() const { return entries_; }
    IncomingMail read(const Entry& entry);
    void remove(const Entry& entry);

private:
    MailConnection connection_;
    std::vector<Entry> entries_;
};

} // namespace crm
