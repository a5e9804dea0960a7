/*
 * Runs a mail server as a child process for the mail tests. The constructor finds a port, makes a
 * certificate if there is none, starts Dovecot or a Python script, and returns once a connection
 * succeeds or the attempt has failed. The destructor stops the process and prints its output if
 * the test has failed. Certificate and mailbox use relative names, so the current directory has to
 * be the scratch folder.
 */
#include "mail_servers.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace crm {

namespace {

quint16 freePort()
{
    QTcpServer probe;
    // Listening without a port number makes the system choose one; it is released when the probe
    // is destroyed on return.
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

void makeCertificate()
{
    // Two servers in one test share the certificate, so a second one must not replace the file
    // that the first is using.
    if (QFile::exists("certificate.pem"))
        return;
    QProcess openssl;
    openssl.startCommand("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
                         "-addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out certificate.pem");
    EXPECT_TRUE(openssl.waitForFinished() && openssl.exitCode() == 0);
}

/// Dovecot will not keep mail as root, so under root it works as "nobody", who is given the folder.
QString configureDovecot(const ScratchFolder& folder, quint16 port)
{
    const passwd* account = getuid() == 0 ? getpwnam("nobody") : getpwuid(getuid());
    const QString user = account->pw_name;
    const QString group = getgrgid(account->pw_gid)->gr_name;
    // The maildir folders are made before the change of owner, so that it covers them too.
    for (const char* part : {"mail/new", "mail/cur", "mail/tmp"})
        QDir().mkpath(part);
    QProcess::execute("chown", {"-R", user + ':' + group, "."});

    const QString configuration = R"(
protocols = pop3
listen = 127.0.0.1
base_dir = %1/run
state_dir = %1/state
log_path = /dev/stderr
default_login_user = %2
default_internal_user = %2
default_internal_group = %3
first_valid_uid = 1
auth_failure_delay = 0
mail_location = maildir:%1/mail
ssl_cert = <%1/certificate.pem
ssl_key = <%1/key.pem
passdb {
  driver = static
  args = password=secreto
}
userdb {
  driver = static
  args = uid=%2 gid=%3 home=%1
}
service anvil {
  chroot =
  unix_listener anvil-auth-penalty {
    mode = 0
  }
}
service pop3-login {
  chroot =
  inet_listener pop3 {
    port = %4
  }
  inet_listener pop3s {
    port = 0
  }
}
)";
    // The four values are filled in by a single call, so a percent sign inside the folder's path
    // is not taken for another placeholder.
    return folder.write("dovecot.conf",
                        configuration.arg(QDir::currentPath(), user, group, QString::number(port)).toUtf8());
}

} // namespace

MailServer::MailServer(Kind kind, const ScratchFolder& folder) : port_(freePort())
{
    makeCertificate();
    process_.setProcessChannelMode(QProcess::MergedChannels);
    if (kind == Kind::SecurePop3) {
        // The -F option keeps Dovecot in the foreground; otherwise it would detach, and
        // terminate() would no longer reach it.
        process_.start("/usr/sbin/dovecot", {"-F", "-c", configureDovecot(folder, port_)});
    } else {
        QStringList arguments = {MAIL_SERVER_SCRIPT, QString::number(port_)};
        if (kind == Kind::SecureSmtp)
            arguments << "certificate.pem"
                      << "key.pem";
        process_.start("/usr/bin/python3", arguments); // Debian's own, which has Debian's modules.
    }
    waitUntilListening();
}

MailServer::~MailServer()
{
    process_.terminate();
    process_.waitForFinished();
    if (testing::Test::HasFailure())
        std::cerr << process_.readAll().toStdString();
}

void MailServer::waitUntilListening()
{
    // A process that has died also ends the wait, so a failed start shows at once and not after a
    // minute. The state check below then tells the two outcomes apart.
    const auto settled = [this] {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port_);
        return socket.waitForConnected() || process_.state() == QProcess::NotRunning;
    };
    EXPECT_TRUE(QTest::qWaitFor(settled, 60'000));
    EXPECT_EQ(process_.state(), QProcess::Running);
}

} // namespace crm
