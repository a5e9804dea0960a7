#include "shell/locations/location_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <span>
#include <variant>

namespace crm {

namespace {

/// An element that holds one value, and the property that takes it.
struct Element {
    const char* name;
    std::variant<QString VLLocation::*, int VLLocation::*> property;
};

constexpr Element sectionElements[] = {
    {"host", &VLLocation::host},
    {"port", &VLLocation::port},
    {"baseurl", &VLLocation::baseurl},
    {"secure", &VLLocation::secure},
    {"proxyserverhost", &VLLocation::proxyserverhost},
    {"proxyserverport", &VLLocation::proxyserverport},
    {"timeout", &VLLocation::timeout},
    {"cancelonerror", &VLLocation::cancelonerror},
};

constexpr Element authenticationElements[] = {
    {"authenticationmethod", &VLLocation::authenticationmethod},
    {"authenticationuser", &VLLocation::authenticationuser},
    {"authenticationrealm", &VLLocation::authenticationrealm},
    {"authenticationpassword", &VLLocation::authenticationpassword},
};

constexpr Element proxyAuthenticationElements[] = {
    {"proxyauthenticationmethod", &VLLocation::proxyauthenticationmethod},
    {"proxyauthenticationuser", &VLLocation::proxyauthenticationuser},
    {"proxyauthenticationrealm", &VLLocation::proxyauthenticationrealm},
    {"proxyauthenticationpassword", &VLLocation::proxyauthenticationpassword},
};

void assign(QString& property, const QString& text)
{
    property = text;
}

void assign(int& property, const QString& text)
{
    static const QRegularExpression leadingNumber(R"(^\s*[+-]?\d+)");
    property = leadingNumber.match(text).captured().toInt();
}

/// Stores the current element when it is one of `known`, and passes over any other.
void readValue(QXmlStreamReader& reader, std::span<const Element> known, VLLocation& location)
{
    const QString name = reader.name().toString().toLower();
    const auto element = std::ranges::find_if(known, [&](const Element& each) { return name == each.name; });
    const QString text = reader.readElementText(QXmlStreamReader::SkipChildElements);
    if (element != known.end() && !reader.hasError())
        std::visit([&](auto property) { assign(location.*property, text); }, element->property);
}

void readValues(QXmlStreamReader& reader, std::span<const Element> known, VLLocation& location)
{
    while (reader.readNextStartElement())
        readValue(reader, known, location);
}

void read_section(QXmlStreamReader& reader, VLLocation& location)
{
    while (reader.readNextStartElement()) {
        if (reader.name() == u"Authentication") {
            location.authenticationmethod = 0;
            readValues(reader, authenticationElements, location);
            location.authentication = location.authenticationuser.isEmpty() ? 0 : 1;
        } else if (reader.name() == u"Proxyauthentication") {
            location.proxyauthenticationmethod = 0;
            readValues(reader, proxyAuthenticationElements, location);
        } else {
            readValue(reader, sectionElements, location);
        }
    }
}

void readLocation(QXmlStreamReader& reader, VLCollection& locations)
{
    const QString name = reader.attributes().value("name").toString();
    const VLLocation defaults{{.host = "localhost", .port = 80, .baseurl = "/"}, name};
    locations.Add(std::make_shared<VLLocation>(defaults), name);
    VLLocation& location = *locations.Item(name);
    while (reader.readNextStartElement())
        read_section(reader, location);
}

bool findRoot(QXmlStreamReader& reader)
{
    while (!reader.atEnd() && reader.entityDeclarations().isEmpty()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"VLLocations")
            return true;
    }
    return false;
}

} // namespace

VLCollection initLocations(const QString& fileName)
{
    QFile file(fileName);
    // Opening a pipe or a device could wait for ever.
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader reader(&file);
    reader.setNamespaceProcessing(false);
    if (!findRoot(reader))
        return {};

    VLCollection locations;
    while (reader.readNextStartElement()) {
        if (reader.name() == u"VLLocation")
            readLocation(reader, locations);
        else
            reader.skipCurrentElement();
    }
    return locations;
}

} // namespace crm
