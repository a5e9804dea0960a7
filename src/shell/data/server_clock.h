#pragma once

#include "platform/value.h"

namespace crm {

/// The database server's clock: "Date" gives a date, "Now" a date-time and "Time" the text HH:MM:SS.
Value vlsvr(const QString& kind);

} // namespace crm
