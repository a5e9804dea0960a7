#pragma once

#include "platform/database/connection.h"
#include "platform/database/dialect.h"

#include <chrono>

namespace crm {

/// How long an engine waits for another user's lock before it says so.
constexpr std::chrono::milliseconds lockTimeout{1000};

/// A statement that an engine has compiled.
class PreparedStatement {
public:
    virtual ~PreparedStatement() = default;

    /// Runs it and closes its result.
    virtual Rows run(const Values& parameters) = 0;
};

/// What a connection needs of an engine. Outside `begin` and `commit`, each statement stands alone.
class Backend {
public:
    virtual ~Backend() = default;

    virtual const Dialect& dialect() const = 0;
    /// `sql` is in the engine's own dialect; `limit` is as in `Request`.
    virtual std::unique_ptr<PreparedStatement> prepare(const QString& sql, int limit) = 0;
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    /// Makes sure, in the cheapest round trip, that the connection still works; throws `DatabaseError` when not.
    virtual void ping() = 0;
};

} // namespace crm
