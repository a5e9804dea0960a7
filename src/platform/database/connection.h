#pragma once

#include "platform/database/connection_options.h"
#include "platform/database/database_error.h"
#include "platform/value.h"

#include <memory>

namespace crm {

using Rows = std::vector<Values>;

/// One run of a statement.
struct Request {
    /// The statement stays prepared under this name until another text comes under it.
    QString name;
    /// In SQL Server's dialect, with "?" markers.
    QString sql;
    Values parameters;
    /// How many rows are enough; 0 means all. A server may add those that tie with the last in the query's order.
    int limit = 0;
};

/// An open connection to a database. Every call either succeeds or throws `DatabaseError`.
///
/// No result stays open between calls. A write or a locking read starts a transaction, which lasts until `commit` or
/// `rollback`; a statement that fails undoes only itself. Destroying the connection commits nothing. Outside a
/// transaction, one that has sat idle is checked before its next statement, and made again if it has died meanwhile.
class Connection {
public:
    virtual ~Connection() = default;

    virtual Rows run(const Request& request) = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;
};

std::unique_ptr<Connection> connectTo(const ConnectionOptions& options);

} // namespace crm
