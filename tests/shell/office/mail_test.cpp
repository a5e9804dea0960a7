/*
 * Sends and receives mail through real servers on the loopback address, then checks the parser on
 * its own with a handwritten message. SMTP deliveries are examined through "delivered.json", which
 * holds the message as the server understood it, and Dovecot serves the maildir in the same
 * scratch folder over POP3. Login, mode and attachment folder belong to the process and not to an
 * object, so the fixture resets them after each test. Where mail is put in the box by hand, that
 * happens before Dovecot starts.
 */
#include "mail_servers.h"
#include "office_test_support.h"
#include "platform/mail/incoming_mail.h"
#include "shell/office/mail.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace crm {
namespace {

using enum MailServer::Kind;

class Mail : public testing::Test {
protected:
    // The certificate need not exist yet, since MailServer makes it later under this name. The
    // folder member is built before this body runs, so the path already lies inside it.
    Mail() { qputenv("SSL_CERT_FILE", QDir().absoluteFilePath("certificate.pem").toLocal8Bit()); }

    ~Mail() override
    {
        vlMMode("I");
        vlMLogout();
        vlMAttachDir({});
        qunsetenv("SSL_CERT_FILE");
    }

    /// A header, an attachment, "text" or "recipients" of the last message, as the server understood it.
    QString delivered(const QString& item) const
    {
        // A missing item gives an empty text, which is how a test sees that a header was not sent.
        return QJsonDocument::fromJson(folder.read("delivered.json"))[item].toString();
    }

    void putInMailbox(const QString& name, const QByteArray& message) const
    {
        // A maildir holds unread mail in "new". Under root, the files must be there before the
        // server starts, because its setup hands the folder over to another account.
        QDir().mkpath("mail/new");
        folder.write("mail/new/" + name, message);
    }

    static int waiting()
    {
        // Starting at -1 exposes a call that reports success without setting the count.
        int count = -1;
        EXPECT_EQ(vlMCount(count), 0);
        return count;
    }

    const ScratchFolder folder;
};

TEST_F(Mail, TravelsOverTlsWithItsFilesAndBlindCopiesStayBlind)
{
    const MailServer smtp(SecureSmtp, folder);
    // The explicit length is needed because the data starts with a zero byte. The pattern also
    // holds a byte that is not valid UTF-8 and a line with a lone dot, which would end an SMTP
    // message if sent as it is.
    const QByteArray data = QByteArray("\0\xff\r\n.\r\n", 7).repeated(30'000);
    // At 119 characters the subject does not fit into one encoded word, so it has to be split for
    // sending and joined again on arrival.
    const QString subject = QString("Año de reunión ").repeated(8).trimmed();
    ASSERT_EQ(vlMLoginSMTP(smtp.address(), "Ana Muñoz", "ana@example.com", "ana", "secreto"), 0);
    // The comma inside the quoted name must not split the address, and the empty entry after the
    // semicolon in the attachments is ignored.
    ASSERT_EQ(vlMSend({.to = R"("Pérez, Luis" <luis@example.com>; eva@example.com)",
                       .copy = "jefe@example.com",
                       .blindCopy = "oculto@example.com",
                       .subject = subject,
                       .text = " Hola\n.\nAdiós ",
                       .attachments = folder.write("señal 1.bin", data) + " ; "}),
              0);
    EXPECT_EQ(delivered("recipients"), "luis@example.com eva@example.com jefe@example.com oculto@example.com");
    EXPECT_EQ(delivered("From"), "Ana Muñoz <ana@example.com>");
    EXPECT_EQ(delivered("Subject"), subject);
    EXPECT_EQ(delivered("text"), "Hola\r\n.\r\nAdiós");
    EXPECT_TRUE(delivered("señal 1.bin") == data.toHex());
    // The blind address appears once, in the recipient list, so no header gives it away.
    EXPECT_EQ(folder.read("delivered.json").count("oculto"), 1);

    // The message just delivered over SMTP is now in the maildir, so POP3 reads back the same
    // mail.
    const MailServer pop3(SecurePop3, folder);
    vlMAttachDir("files");
    ASSERT_EQ(vlMLoginPOP3(pop3.address(), "ana", "secreto"), 0);
    ReceivedMail mail;
    ASSERT_EQ(vlMReceive(mail), 0);
    EXPECT_EQ(mail.to, R"("Pérez, Luis" <luis@example.com>; eva@example.com)");
    EXPECT_EQ(mail.subject, subject);
    EXPECT_EQ(mail.text, "Hola\n.\nAdiós");
    EXPECT_LT(std::abs(mail.sent.secsTo(QDateTime::currentDateTime())), 180);
    EXPECT_EQ(mail.attachments, QStringList{QDir().absoluteFilePath("files/señal 1.bin")});
    EXPECT_TRUE(folder.read("files/señal 1.bin") == data);
    vlMLogout();
}

TEST_F(Mail, AMessageThatCannotGoWholeDoesNotGoAndLineBreaksAddNoHeader)
{
    const MailServer smtp(PlainSmtp, folder);
    EXPECT_EQ(vlMSend({.to = "a@example.com"}), OfficeError::NotLoggedIn);
    ASSERT_EQ(vlMLoginSMTP(smtp.address(), "Ana\r\nX-Evil: 1", "ana@example.com"), 0);
    // These are refused before anything is sent: two contain line breaks, one has no domain and
    // the last is empty.
    for (const char* to : {"a@example.com\r\nX-Evil: 1", "<a@example.com>\nRCPT TO:<b@example.com>", "luis", ""})
        EXPECT_EQ(vlMSend({.to = to}), OfficeError::BadArgument) << to;
    EXPECT_EQ(vlMSend({.to = "a@example.com", .attachments = "missing.pdf"}), OfficeError::CannotRead);
    // The server turns down one of the two recipients, and then the other does not get the message
    // either, as the absent file shows.
    EXPECT_NE(vlMSend({.to = "a@example.com, nadie@example.com"}), 0);
    EXPECT_FALSE(QFile::exists("delivered.json"));

    EXPECT_EQ(vlMSend({.to = "a@example.com", .subject = "Hola\r\nX-Evil: 1"}), 0);
    // The line break becomes a single blank, so the rest stays part of the subject.
    EXPECT_EQ(delivered("Subject"), "Hola X-Evil: 1");
    EXPECT_EQ(delivered("X-Evil"), "");

    EXPECT_EQ(vlMSend({.to = "b@example.com"}, 0), OfficeError::Unsupported) << "the older style needs MAPI";
    EXPECT_EQ(vlMLgin("ana"), 0);
    // The last delivery is still the earlier one, so neither of the two calls above sent a
    // message.
    EXPECT_EQ(delivered("recipients"), "a@example.com");
}

TEST_F(Mail, LoginNeedsThePasswordAndATrustedServer)
{
    const MailServer smtp(SecureSmtp, folder);
    const MailServer pop3(SecurePop3, folder);
    EXPECT_EQ(vlMLoginSMTP(smtp.address(), "", "ana@example.com", "ana", "otra"), OfficeError::LoginRefused);
    EXPECT_EQ(vlMLoginPOP3(pop3.address(), "ana", "otra"), OfficeError::LoginRefused);
    // Nothing listens on port 1, so the failure comes before any password is checked.
    EXPECT_EQ(vlMLoginPOP3("127.0.0.1:1", "ana", "secreto"), OfficeError::ConnectionFailed);
    // Without this variable the test certificate has no known issuer, so even the right password
    // must not get through.
    qunsetenv("SSL_CERT_FILE");
    EXPECT_EQ(vlMLoginSMTP(smtp.address(), "", "ana@example.com", "ana", "secreto"), OfficeError::UntrustedServer);
    EXPECT_EQ(vlMLoginPOP3(pop3.address(), "ana", "secreto"), OfficeError::UntrustedServer);
}

TEST_F(Mail, OnlyMessagesThatWereSafelyReceivedAreSkippedOrDeleted)
{
    // POP3 doubles a dot at the start of a line, so this text shows whether the extra one is
    // removed again.
    putInMailbox("1", "Subject: uno\n\n.punto\n");
    putInMailbox("2", "Subject: dos\nContent-Type: application/pdf; name=a.pdf\n\ndatos\n");
    const MailServer pop3(SecurePop3, folder);
    // Logging in again ends the session before it, and that is when POP3 carries out the deletions
    // asked for.
    const auto login = [&](bool newOnly, bool deleting) {
        EXPECT_EQ(vlMLoginPOP3(pop3.address(), "ana", "secreto", newOnly, deleting), 0);
        return waiting();
    };
    ReceivedMail mail;
    EXPECT_EQ(login(true, false), 2);
    EXPECT_EQ(vlMReceive(mail), 0);
    EXPECT_EQ(mail.text, ".punto\n");
    EXPECT_EQ(login(true, false), 1);

    // The first message was received without deleting, so it no longer counts as new but is still
    // in the mailbox.
    EXPECT_EQ(login(false, true), 2);
    EXPECT_EQ(vlMReceive(mail), 0);
    // "dovecot.conf" is a file, so no folder can be made below it. The attachment cannot be saved,
    // and the message has to survive: the next login still finds one.
    vlMAttachDir("dovecot.conf/files");
    EXPECT_EQ(vlMReceive(mail), OfficeError::CannotWrite);

    EXPECT_EQ(login(false, true), 1);
    vlMAttachDir("files");
    EXPECT_EQ(vlMReceive(mail), 0);
    EXPECT_EQ(mail.subject, "dos");
    EXPECT_EQ(vlMReceive(mail), OfficeError::NoMessages);
    EXPECT_EQ(login(false, true), 0);
    vlMLogout();
}

TEST_F(Mail, ReadsWhatOtherProgramsWriteAndKeepsTheirFilesInsideTheFolder)
{
    // The boundary "a" is also the start of "ab", so a line "--ab" must not be taken for the outer
    // boundary. The file name comes in two numbered pieces, and its encoded path separators try to
    // climb out of the folder.
    const IncomingMail mail = parseMail(R"(Received: from a by b;
 Mon, 16 Mar 2026 09:30:05 GMT
From: =?iso-8859-1?Q?Jos=E9_Pe=F1a?= <jose@example.com>
Subject: =?utf-8?Q?Cotizaci=C3=B3n?=
 =?utf-8?B?IDIwMjY=?= final
Date: Mon, 16 Mar 2026 06:30:00 -0300 (UYT)
Content-Type: multipart/mixed; boundary="a"

--a
Content-Type: multipart/alternative; boundary=ab

--ab
Content-Type: text/plain; charset=windows-1252
Content-Transfer-Encoding: quoted-printable

Son 5 =80 al a=
=F1o
--ab
Content-Type: text/html

<p>otro</p>
--ab--
--a
Content-Disposition: attachment; filename*0*=utf-8''..%2F..%5Ca%C3%B1o; filename*1=".txt"

datos
--a--
)");
    EXPECT_EQ(mail.sender.at(0).name, "José Peña");
    EXPECT_EQ(mail.subject, "Cotización 2026 final");
    // The plain text is chosen over the HTML, and the soft line break joins "a" and "ño" into one
    // word.
    EXPECT_EQ(mail.text, "Son 5 € al año");
    // 06:30 at three hours behind UTC is 09:30 UTC, and the Received header is five seconds later.
    EXPECT_EQ(mail.sent, QDateTime({2026, 3, 16}, {9, 30}, Qt::UTC));
    EXPECT_EQ(mail.sent.secsTo(mail.received), 5);
    ASSERT_EQ(mail.attachments.size(), 1);
    EXPECT_EQ(saveAttachment(mail.attachments[0], "files"), QDir().absoluteFilePath("files/año.txt"));
    // A name already in use gets a number in front, so the first file is kept.
    EXPECT_EQ(saveAttachment(mail.attachments[0], "files"), QDir().absoluteFilePath("files/(2) año.txt"));
    EXPECT_EQ(folder.read("files/año.txt"), "datos");
}

} // namespace
} // namespace crm
