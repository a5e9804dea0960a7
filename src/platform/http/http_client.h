#pragma once

#include <QString>

#include <optional>

namespace crm {

/// Calls a web service: fill in where it is and what to send, then `Execute`.
class HttpClient {
public:
    struct Credentials {
        /// 0 basic, 1 digest, 2 NTLM; with any other number the server chooses.
        int method = 0;
        /// Informative: the credentials are offered whichever realm the host names.
        QString realm;
        QString user;
        QString password;

        bool operator==(const Credentials&) const = default;
    };

    struct Response {
        /// The HTTP status; 0 when no whole answer came, and then `error` says why.
        int status = 0;
        QByteArray body;
        QString error;
    };

    QString Host = "localhost";
    /// A port of 0 is the protocol's usual one.
    int Port = 0;
    QString ProxyServerHost;
    int ProxyServerPort = 0;
    QString BaseURL = "/";
    /// HTTPS unless 0.
    int Secure = 0;
    /// In seconds; 0 sets no limit.
    int Timeout = 0;

    void AddAuthentication(int method, const QString& realm, const QString& user, const QString& password);
    void AddProxyAuthentication(int method, const QString& realm, const QString& user, const QString& password);
    /// Appends to the XML body of the next request.
    void AddString(const QString& text) { body_ += text.toUtf8(); }

    const std::optional<Credentials>& authentication() const { return authentication_; }
    const std::optional<Credentials>& proxyAuthentication() const { return proxyAuthentication_; }

    /// Posts the body to a resource under `BaseURL`, or gets the resource when there is no body, and waits.
    Response Execute(const QString& resource);

private:
    std::optional<Credentials> authentication_;
    std::optional<Credentials> proxyAuthentication_;
    QByteArray body_;
};

} // namespace crm
