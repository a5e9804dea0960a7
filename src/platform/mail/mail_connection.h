#pragma once

#include <QByteArrayList>
#include <QString>

#include <memory>

namespace crm {

/// Where and how to log in to a mail server.
struct MailAccount {
    /// "host" or "host:port".
    QString server;
    QString user;
    QString password;
    int timeoutSeconds = 30;
};

/// A connection to a mail server, encrypted and verified whenever the server offers TLS. Failures throw
/// `OfficeFailure`.
class MailConnection {
public:
    enum class Protocol { Smtp, Pop3 };

    MailConnection(Protocol protocol, const MailAccount& account);

    /// Runs a command that is answered with a status alone.
    void run(const QByteArray& command);
    /// Runs a command that is answered with lines of data.
    QByteArray fetch(const QByteArray& command);
    /// Hands an SMTP server a message, for all its recipients or for none.
    void deliver(const QByteArray& sender, const QByteArrayList& recipients, const QByteArray& message);

    /// From now on a lost connection is a failure, and is not opened again.
    void forbidReconnecting();

private:
    QByteArray request(const QByteArray& command, bool statusOnly);
    void perform();

    std::unique_ptr<void, void (*)(void*)> curl_;
};

} // namespace crm
