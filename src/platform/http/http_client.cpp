#include "platform/http/http_client.h"

#include <QUrl>

#include <curl/curl.h>

#include <memory>
#include <utility>

namespace crm {

namespace {

/// The options under which libcurl takes a server's or a proxy's credentials.
struct CredentialOptions {
    CURLoption method;
    CURLoption user;
    CURLoption password;
};

unsigned long curlMethod(int method)
{
    switch (method) {
    case 0:
        return CURLAUTH_BASIC;
    case 1:
        return CURLAUTH_DIGEST;
    case 2:
        return CURLAUTH_NTLM;
    default:
        return CURLAUTH_ANY;
    }
}

void setText(CURL* request, CURLoption option, const QString& text)
{
    curl_easy_setopt(request, option, text.toUtf8().constData());
}

void setCredentials(CURL* request, const std::optional<HttpClient::Credentials>& credentials, CredentialOptions options)
{
    if (!credentials)
        return;
    curl_easy_setopt(request, options.method, curlMethod(credentials->method));
    setText(request, options.user, credentials->user);
    setText(request, options.password, credentials->password);
}

void setDestination(CURL* request, const HttpClient& client, const QString& resource)
{
    QString folder = client.BaseURL;
    if (!folder.startsWith(u'/'))
        folder.prepend(u'/');
    if (!folder.endsWith(u'/') && !resource.isEmpty())
        folder.append(u'/');

    QUrl url;
    url.setScheme(client.Secure != 0 ? "https" : "http");
    url.setHost(client.Host);
    if (url.host().isEmpty())
        return; // libcurl reports the missing address.
    url.setPath(folder + resource);
    if (client.Port != 0)
        url.setPort(client.Port);
    setText(request, CURLOPT_URL, url.toString(QUrl::FullyEncoded));
    setText(request, CURLOPT_PROXY, client.ProxyServerHost);
    curl_easy_setopt(request, CURLOPT_PROXYPORT, long{client.ProxyServerPort});
}

std::size_t appendTo(char* data, std::size_t, std::size_t size, void* body)
{
    static_cast<QByteArray*>(body)->append(data, static_cast<qsizetype>(size));
    return size;
}

HttpClient::Response perform(CURL* request)
{
    QByteArray body;
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, appendTo);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
    if (const CURLcode result = curl_easy_perform(request); result != CURLE_OK)
        return {.error = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status), .body = body};
}

} // namespace

void HttpClient::AddAuthentication(int method, const QString& realm, const QString& user, const QString& password)
{
    authentication_ = {method, realm, user, password};
}

void HttpClient::AddProxyAuthentication(int method, const QString& realm, const QString& user, const QString& password)
{
    proxyAuthentication_ = {method, realm, user, password};
}

HttpClient::Response HttpClient::Execute(const QString& resource)
{
    const QByteArray body = std::exchange(body_, {});
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> bodyHeaders(
        curl_slist_append(nullptr, "Content-Type: text/xml; charset=utf-8"), curl_slist_free_all);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* request = handle.get();
    if (!request)
        return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};

    setDestination(request, *this, resource);
    setCredentials(request, authentication_, {CURLOPT_HTTPAUTH, CURLOPT_USERNAME, CURLOPT_PASSWORD});
    setCredentials(request, proxyAuthentication_, {CURLOPT_PROXYAUTH, CURLOPT_PROXYUSERNAME, CURLOPT_PROXYPASSWORD});
    curl_easy_setopt(request, CURLOPT_TIMEOUT, long{Timeout});
    if (!body.isEmpty()) {
        curl_easy_setopt(request, CURLOPT_HTTPHEADER, bodyHeaders.get());
        curl_easy_setopt(request, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{body.size()});
        curl_easy_setopt(request, CURLOPT_POSTFIELDS, body.constData());
    }
    return perform(request);
}

} // namespace crm
