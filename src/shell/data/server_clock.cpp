/*
 * Reads the database server's time through the error routine and returns it in the form asked for.
 */
#include "shell/data/server_clock.h"

#include "shell/data/statement.h"

namespace crm {

Value vlsvr(const QString& kind)
{
    if (kind != "Date" && kind != "Now" && kind != "Time")
        return "VLSvr - Bad function call";

    const auto row = Statement("VLSVR", "SELECT GETDATE()").firstRow();
    // Without a row the date-time is invalid, and "Time" then gives an empty text.
    const QDateTime now = row ? row->front().toDateTime() : QDateTime();
    if (kind == "Date")
        return now.date();
    if (kind == "Time")
        return now.time().toString("HH:mm:ss");
    return now;
}

} // namespace crm
