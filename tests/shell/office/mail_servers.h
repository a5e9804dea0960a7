#pragma once

#include "support/scratch_folder.h"

#include <QProcess>

namespace crm {

/// A real mail server on a free loopback port, for as long as this object lives. Its account is ana/secreto, its
/// mailbox the maildir "mail" of the folder, and its certificate that folder's "certificate.pem".
class MailServer {
public:
    enum class Kind { PlainSmtp, SecureSmtp, SecurePop3 };

    MailServer(Kind kind, const ScratchFolder& folder);
    ~MailServer();

    QString address() const { return "127.0.0.1:" + QString::number(port_); }

private:
    void waitUntilListening();

    quint16 port_;
    QProcess process_;
};

} // namespace crm
