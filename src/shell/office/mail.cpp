#include "shell/office/mail.h"

#include "platform/mail/pop3_mailbox.h"
#include "platform/mail/smtp.h"
#include "shell/office/office_service.h"

#include <QStandardPaths>

#include <deque>
#include <map>
#include <optional>
#include <set>

namespace crm {

namespace {

const QString mapi = "MAPI";

enum class AddressFormat { NameAndAddress, Address, Name };

/// An SMTP login.
struct Outbox {
    MailAccount account;
    MailAddress sender;
};

/// A POP3 login.
struct Inbox {
    Pop3Mailbox mailbox;
    /// The ids of the messages that this run has received from the mailbox.
    std::set<QByteArray>& seen;
    bool deleteReceived;
    std::deque<Pop3Mailbox::Entry> waiting;
};

/// The mail service.
struct VlMail : OfficeService {
    bool mapiMode = false;
    AddressFormat addressFormat = AddressFormat::NameAndAddress;
    QString attachDir;
    std::map<QString, std::set<QByteArray>> seenByMailbox;
    std::optional<Outbox> outbox;
    std::optional<Inbox> inbox;
};

VlMail& VlMailApp()
{
    return sharedService<VlMail>();
}

int overInternet(const std::function<void(VlMail&)>& operation)
{
    VlMail& service = VlMailApp();
    return service.mapiMode ? service.unsupported(mapi) : service.attempt([&] { operation(service); });
}

template <class Login>
Login& loggedIn(std::optional<Login>& login)
{
    if (!login)
        throw OfficeFailure(OfficeError::NotLoggedIn, "Not logged in to the mail server");
    return *login;
}

QStringList filesIn(const QString& list)
{
    QStringList files;
    for (const QString& file : list.split(';'))
        files << file.trimmed();
    files.removeAll(QString());
    return files;
}

QString describe(const MailAddresses& addresses)
{
    const AddressFormat format = VlMailApp().addressFormat;
    QStringList entries;
    for (auto [name, address] : addresses) {
        if (name.isEmpty() || format == AddressFormat::Address)
            entries << address;
        else if (format == AddressFormat::Name)
            entries << name;
        else // Quoted, so that a reply to this text reaches this address and no other.
            entries << QString(R"("%1" <%2>)").arg(name.replace('\\', R"(\\)").replace('"', R"(\")"), address);
    }
    return entries.join("; ");
}

QStringList saveAttachments(const IncomingMail& mail)
{
    QString folder = VlMailApp().attachDir;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/attachments";
    QStringList paths;
    for (const MailAttachment& attachment : mail.attachments)
        paths << saveAttachment(attachment, folder);
    return paths;
}

int send(const MailToSend& mail)
{
    return overInternet([&](VlMail& service) {
        const Outbox& outbox = loggedIn(service.outbox);
        sendMail(outbox.account, {.sender = outbox.sender,
                                  .to = parseAddresses(mail.to),
                                  .copy = parseAddresses(mail.copy),
                                  .blindCopy = parseAddresses(mail.blindCopy),
                                  .subject = mail.subject.trimmed(),
                                  .text = mail.text.trimmed(),
                                  .attachedFiles = filesIn(mail.attachments)});
    });
}

} // namespace

int vlMMode(const QString& mode)
{
    return VlMailApp().attempt([letter = mode.trimmed().toUpper()] {
        if (letter != "I" && letter != "M")
            throw OfficeFailure(OfficeError::BadArgument, "Unknown mail mode: " + letter);
        VlMailApp().mapiMode = letter == "M";
        if (VlMailApp().mapiMode)
            throw unsupportedFailure(mapi);
    });
}

int vlMLoginSMTP(const QString& server, const QString& senderName, const QString& senderAddress, const QString& user,
                 const QString& password, int timeoutSeconds)
{
    VlMailApp().mapiMode = false;
    return overInternet([&](VlMail& service) {
        service.outbox.reset();
        const Outbox outbox{{server.trimmed(), user.trimmed(), password.trimmed(), timeoutSeconds},
                            {senderName.trimmed(), senderAddress.trimmed()}};
        checkedAddress(outbox.sender);
        checkSmtpAccount(outbox.account);
        service.outbox = outbox;
    });
}

int vlMLoginPOP3(const QString& server, const QString& user, const QString& password, bool newOnly, bool deleteReceived,
                 int timeoutSeconds)
{
    VlMailApp().mapiMode = false;
    return overInternet([&](VlMail& service) {
        service.inbox.reset();
        const MailAccount account{server.trimmed(), user.trimmed(), password.trimmed(), timeoutSeconds};
        Inbox inbox{Pop3Mailbox(account), service.seenByMailbox[account.user + '@' + account.server], deleteReceived};
        for (const Pop3Mailbox::Entry& entry : inbox.mailbox.entries()) {
            if (!newOnly || !inbox.seen.contains(entry.id))
                inbox.waiting.push_back(entry);
        }
        service.inbox.emplace(std::move(inbox));
    });
}

int vlMLogout()
{
    return overInternet([](VlMail& service) {
        service.outbox.reset();
        service.inbox.reset();
    });
}

int vlMSend(const MailToSend& mail, int loginMode, int windowFlag, const QString& loginName)
{
    if (loginMode == -1)
        return send(mail);

    vlMMode("M");
    if (loginMode == 0)
        vlMLgin(loginName);
    vlMEditWindow(1 - windowFlag);
    const int result = send(mail);
    if (loginMode == 0)
        vlMLgout();
    return result;
}

int vlMReceive(ReceivedMail& mail)
{
    return overInternet([&](VlMail& service) {
        Inbox& inbox = loggedIn(service.inbox);
        if (inbox.waiting.empty())
            throw OfficeFailure(OfficeError::NoMessages, "There are no more messages");

        const Pop3Mailbox::Entry entry = inbox.waiting.front();
        const IncomingMail incoming = inbox.mailbox.read(entry);
        mail = {.sender = describe(incoming.sender),
                .to = describe(incoming.to),
                .copy = describe(incoming.copy),
                .subject = incoming.subject,
                .text = incoming.text,
                .attachments = saveAttachments(incoming),
                .sent = incoming.sent,
                .received = incoming.received.isValid() ? incoming.received : QDateTime::currentDateTime()};

        // Only now that its files are safe may the message go.
        if (inbox.deleteReceived)
            inbox.mailbox.remove(entry);
        inbox.seen.insert(entry.id);
        inbox.waiting.pop_front();
    });
}

int vlMCount(int& count)
{
    count = 0;
    return overInternet([&](VlMail& service) { count = static_cast<int>(loggedIn(service.inbox).waiting.size()); });
}

int vlMAddressFormat(int format)
{
    return VlMailApp().attempt([&] {
        if (format < 0 || format > static_cast<int>(AddressFormat::Name))
            throw OfficeFailure(OfficeError::BadArgument, "Unknown address format");
        VlMailApp().addressFormat = static_cast<AddressFormat>(format);
    });
}

int vlMAttachDir(const QString& folder)
{
    return VlMailApp().set(VlMailApp().attachDir, folder.trimmed());
}

int vlMDspMsg(bool display)
{
    return VlMailApp().set(VlMailApp().displayMessages, display);
}

int vlMError(int& error)
{
    return error = VlMailApp().error();
}

int vlMErrorLegacy()
{
    return VlMailApp().error() == 0 ? 1 : 0;
}

int vlMLoginMAPI(const QString&, bool, bool)
{
    return VlMailApp().unsupported(mapi);
}

int vlMChangeFolder(const QString&, bool, bool)
{
    return VlMailApp().unsupported(mapi);
}

int vlMEditWindow(int show)
{
    return VlMailApp().attempt([&] {
        if (show != 0)
            throw unsupportedFailure(mapi);
    });
}

int vlMLgin(const QString& loginName)
{
    vlMMode("M");
    vlMLoginMAPI(loginName);
    return vlMErrorLegacy();
}

int vlMLgout()
{
    vlMMode("M");
    vlMLogout();
    return vlMErrorLegacy();
}

} // namespace crm
