#pragma once

#include "shell/locations/location.h"

#include <optional>

namespace crm {

class HttpClient;
class VLXMLWriter;

/// The locations of "location.xml" in the current folder, read at the first request of the run and never again.
inline std::optional<VLCollection> vl_collocations;

/// The named location with its group's properties applied. An unknown name gives a blank location and an error.
std::shared_ptr<VLLocation> VlGetLocation(const QString& name);

/// How the last request for a location went: 0, or -20007 for an unknown name.
int GetSoapErr();
QString GetSoapErrMsg();

/// Points the client at the named location. An unknown name, an empty text or a number of -1 changes nothing.
void AssignLocationProperties(const QString& name, HttpClient& client);

/// Ends the writer's document and adds it to the client's next request.
void LoadAndCloseXML(HttpClient& client, VLXMLWriter& writer);

} // namespace crm
