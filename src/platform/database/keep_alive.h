#pragma once

#include <QString>

namespace crm {

/// Adds to an ODBC connection text what makes its driver notice a cut network within seconds, where packets vanish
/// and no error comes back: TCP keep-alives and, on PostgreSQL, a limit on how long sent data may go unacknowledged.
/// The driver is known by the text's DRIVER entry; a text without one (a data source) is returned as it is. What
/// the text already sets stays: a PostgreSQL `pqopt` of its own keeps its parameters after ours, so that libpq takes
/// them, and a keep-alive keyword of the driver's own replaces ours.
QString withKeepAlives(const QString& connectionText);

} // namespace crm
