#pragma once

#include <QHash>
#include <QString>

#include <memory>

namespace crm {

/// How to reach a web service: all that a location takes over from its group.
struct LocationProperties {
    QString host;
    int port = 0;
    int secure = 0;
    int timeout = 0;
    int cancelonerror = 0;
    QString baseurl;

    /// 1 hands the credentials to the client.
    int authentication = 0;
    int authenticationmethod = 0;
    QString authenticationuser;
    QString authenticationrealm;
    QString authenticationpassword;

    QString proxyserverhost;
    int proxyserverport = 0;
    int proxyauthentication = 0;
    int proxyauthenticationmethod = 0;
    QString proxyauthenticationuser;
    QString proxyauthenticationrealm;
    QString proxyauthenticationpassword;
};

/// The named place of a web service.
struct VLLocation : LocationProperties {
    QString locname;
    /// The location whose properties this one takes over. Only a program sets it, never the file.
    QString grouplocation;
};

/// Locations by key, whatever the key's letter case and trailing blanks.
class VLCollection {
public:
    /// Under a key that is already taken, the first location stays.
    void Add(const std::shared_ptr<VLLocation>& location, const QString& key);
    /// Null when no location has the key.
    std::shared_ptr<VLLocation> Item(const QString& key) const;

private:
    QHash<QString, std::shared_ptr<VLLocation>> locations_;
};

} // namespace crm
