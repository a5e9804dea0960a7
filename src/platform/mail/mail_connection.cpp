#include "platform/mail/mail_connection.h"

#include "platform/documents/office_error.h"

#include <QBuffer>
#include <QUrl>

#include <curl/curl.h>

namespace crm {

namespace {

QByteArray urlOf(MailConnection::Protocol protocol, const QString& server)
{
    QUrl url;
    url.setAuthority(server, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        throw OfficeFailure(OfficeError::BadArgument, "Invalid mail server name");

    // These two ports speak TLS from the start; the others switch to it.
    if (protocol == MailConnection::Protocol::Smtp)
        url.setScheme(url.port() == 465 ? "smtps" : "smtp");
    else
        url.setScheme(url.port() == 995 ? "pop3s" : "pop3");
    return url.toEncoded();
}

OfficeError errorOf(CURLcode code)
{
    switch (code) {
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE: // no trusted authorities at all: nothing can be verified
        return OfficeError::UntrustedServer;
    case CURLE_LOGIN_DENIED:
        return OfficeError::LoginRefused;
    default:
        return OfficeError::ConnectionFailed;
    }
}

size_t readFrom(char* data, size_t size, size_t count, void* buffer)
{
    return static_cast<QBuffer*>(buffer)->read(data, static_cast<qint64>(size) * static_cast<qint64>(count));
}

size_t appendTo(char* data, size_t size, size_t count, void* bytes)
{
    if (bytes)
        static_cast<QByteArray*>(bytes)->append(data, static_cast<qsizetype>(size) * static_cast<qsizetype>(count));
    return size * count;
}

curl_socket_t refuseSocket(void*, curlsocktype, curl_sockaddr*)
{
    return CURL_SOCKET_BAD;
}

} // namespace

MailConnection::MailConnection(Protocol protocol, const MailAccount& account)
    : curl_(curl_easy_init(), curl_easy_cleanup)
{
    const QString credentials = account.user + account.password;
    if (credentials.contains('\r') || credentials.contains('\n') || account.timeoutSeconds < 1)
        throw OfficeFailure(OfficeError::BadArgument, "Invalid user name, password or time-out");

    CURL* curl = curl_.get();
    curl_easy_setopt(curl, CURLOPT_URL, urlOf(protocol, account.server).constData());
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long{CURLUSESSL_TRY});
    if (const QByteArray authorities = qgetenv("SSL_CERT_FILE"); !authorities.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, authorities.constData());
    if (!account.user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, account.user.toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, account.password.toUtf8().constData());
    }

    // The time-out is for silence: a large message may take as long as it needs.
    const long timeout = account.timeoutSeconds;
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, timeout);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, timeout);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, timeout);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);

    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readFrom);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendTo);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, nullptr);
}

void MailConnection::run(const QByteArray& command)
{
    request(command, true);
}

QByteArray MailConnection::fetch(const QByteArray& command)
{
    return request(command, false);
}

void MailConnection::deliver(const QByteArray& sender, const QByteArrayList& recipients, const QByteArray& message)
{
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> list(nullptr, curl_slist_free_all);
    for (const QByteArray& recipient : recipients)
        list.reset(curl_slist_append(list.release(), recipient.constData()));
    QBuffer content;
    content.setData(message);
    content.open(QIODevice::ReadOnly);

    CURL* curl = curl_.get();
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, sender.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, list.get());
    curl_easy_setopt(curl, CURLOPT_READDATA, &content);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    perform();
}

void MailConnection::forbidReconnecting()
{
    constexpr long day = 24L * 60 * 60;
    curl_easy_setopt(curl_.get(), CURLOPT_MAXAGE_CONN, day);
    curl_easy_setopt(curl_.get(), CURLOPT_OPENSOCKETFUNCTION, refuseSocket);
}

QByteArray MailConnection::request(const QByteArray& command, bool statusOnly)
{
    QByteArray answer;
    curl_easy_setopt(curl_.get(), CURLOPT_CUSTOMREQUEST, command.constData());
    curl_easy_setopt(curl_.get(), CURLOPT_NOBODY, long{statusOnly});
    curl_easy_setopt(curl_.get(), CURLOPT_WRITEDATA, &answer);
    perform();
    return answer;
}

void MailConnection::perform()
{
    char detail[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(curl_.get(), CURLOPT_ERRORBUFFER, detail);
    const CURLcode code = curl_easy_perform(curl_.get());

    // What these point to is about to go.
    for (const CURLoption option : {CURLOPT_ERRORBUFFER, CURLOPT_WRITEDATA, CURLOPT_READDATA, CURLOPT_MAIL_RCPT})
        curl_easy_setopt(curl_.get(), option, nullptr);
    if (code != CURLE_OK)
        throw OfficeFailure(errorOf(code), QString::fromUtf8(*detail ? detail : curl_easy_strerror(code)));
}

} // namespace crm
