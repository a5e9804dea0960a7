#include "platform/mail/pop3_mailbox.h"

namespace crm {

Pop3Mailbox::Pop3Mailbox(const MailAccount& account) : connection_(MailConnection::Protocol::Pop3, account)
{
    for (const QByteArray& line : connection_.fetch("UIDL").split('\n')) {
        if (const QByteArrayList words = line.simplified().split(' '); words.size() == 2)
            entries_.push_back({words[0].toInt(), words[1]});
    }
    // Another session could number the messages differently, and the wrong one would be deleted.
    connection_.forbidReconnecting();
}

IncomingMail Pop3Mailbox::read(const Entry& entry)
{
    return parseMail(connection_.fetch("RETR " + QByteArray::number(entry.number)));
}

void Pop3Mailbox::remove(const Entry& entry)
{
    connection_.run("DELE " + QByteArray::number(entry.number));
}

} // namespace crm
