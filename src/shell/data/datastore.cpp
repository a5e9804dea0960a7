/*
 * Gives scripts an object view of the one shared connection. A non-empty name marks the object as
 * attached, and connecting, disconnecting and property access all test that first. Failures to
 * open become codes here, without the error routine, so no message appears and the program goes
 * on.
 */
#include "shell/data/datastore.h"

#include "shell/data/default_connection.h"
#include "shell/settings.h"

namespace crm {

namespace {

enum ErrorCode { CannotConnect = -1, NoError, UnknownError, NotAttached, CallFailed, BadName };

bool opens()
{
    try {
        vl_csc01();
        return true;
    } catch (const DatabaseError&) {
        return false;
    }
}

} // namespace

void VlDbConnection::InitDbConn(const QString& name)
{
    // Case is ignored, and another name fails before anything is opened. A failure also clears the
    // name, so an object attached earlier is detached.
    if (name.isEmpty())
        errcode = BadName;
    else
        errcode = name.compare("Default", Qt::CaseInsensitive) == 0 && opens() ? NoError : CallFailed;
    name_ = errcode == NoError ? name : QString();
}

bool VlDbConnection::TestAttached()
{
    if (name_.isEmpty())
        errcode = NotAttached;
    return !name_.isEmpty();
}

int VlDbConnection::Connect()
{
    if (!TestAttached())
        return errcode;
    return opens() ? NoError : CannotConnect;
}

int VlDbConnection::Disconnect()
{
    if (!TestAttached())
        return errcode;
    // This closes the connection for every user of it, without a commit. The name stays, so
    // `Connect` can open it again.
    vl_csend();
    return NoError;
}

QString VlDbConnection::ErrDescription() const
{
    switch (errcode) {
    case CannotConnect:
        return "Error connecting to DB";
    case NoError:
        return "No Error";
    case UnknownError:
        return "Unknown error";
    case NotAttached:
        return "No Velmora datastore atteched";
    case CallFailed:
        return "Internal error: Function call failed";
    case BadName:
        return "Bad Datastore name";
    default:
        return {};
    }
}

ConnectionOptions& VlDbConnection::options()
{
    // The settings are shared by all these objects and read only when a connection is opened: on
    // an open one, a change needs `Disconnect` and then `Connect`.
    return settings().database;
}

VlDbConnection GetDataStore(const QString& name)
{
    VlDbConnection connection;
    connection.InitDbConn(name.trimmed());
    return connection;
}

} // namespace crm
