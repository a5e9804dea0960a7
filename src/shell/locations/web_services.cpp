#include "shell/locations/web_services.h"

#include "platform/http/http_client.h"
#include "platform/xml/xml_writer.h"
#include "shell/locations/location_file.h"

namespace crm {

namespace {

constexpr int invalidLocationName = -20007;

int vl_nsoaperr = 0;

void assigngroupproperties(VLLocation& location)
{
    if (location.grouplocation.isEmpty())
        return;
    if (const auto group = vl_collocations->Item(location.grouplocation))
        static_cast<LocationProperties&>(location) = *group;
}

void assignWhenGiven(QString& property, const QString& value)
{
    if (!value.trimmed().isEmpty())
        property = value;
}

void assignWhenGiven(int& property, int value)
{
    if (value != -1)
        property = value;
}

} // namespace

std::shared_ptr<VLLocation> VlGetLocation(const QString& name)
{
    if (!vl_collocations)
        vl_collocations = initLocations("location.xml");
    auto location = vl_collocations->Item(name);
    vl_nsoaperr = location ? 0 : invalidLocationName;
    if (!location)
        return std::make_shared<VLLocation>();
    assigngroupproperties(*location);
    return location;
}

int GetSoapErr()
{
    return vl_nsoaperr;
}

QString GetSoapErrMsg()
{
    return vl_nsoaperr == invalidLocationName ? "Invalid location name." : "";
}

void AssignLocationProperties(const QString& name, HttpClient& client)
{
    const VLLocation location = *VlGetLocation(name);
    if (GetSoapErr() != 0)
        return;
    assignWhenGiven(client.Host, location.host);
    assignWhenGiven(client.Port, location.port);
    assignWhenGiven(client.ProxyServerHost, location.proxyserverhost);
    assignWhenGiven(client.ProxyServerPort, location.proxyserverport);
    assignWhenGiven(client.BaseURL, location.baseurl);
    assignWhenGiven(client.Secure, location.secure);
    assignWhenGiven(client.Timeout, location.timeout);
    if (!location.proxyauthenticationuser.isEmpty())
        client.AddProxyAuthentication(location.proxyauthenticationmethod, location.proxyauthenticationrealm,
                                      location.proxyauthenticationuser, location.proxyauthenticationpassword);
    if (location.authentication == 1)
        client.AddAuthentication(location.authenticationmethod, location.authenticationrealm,
                                 location.authenticationuser, location.authenticationpassword);
}

void LoadAndCloseXML(HttpClient& client, VLXMLWriter& writer)
{
    writer.Close();
    client.AddString(writer.BufferContent());
}

} // namespace crm
