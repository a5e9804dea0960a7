#include "platform/database/connection.h"

#include "platform/database/odbc_backend.h"
#include "platform/database/sqlite_backend.h"

#include <QScopeGuard>

#include <functional>
#include <map>

namespace crm {

namespace {

using Clock = std::chrono::steady_clock;

/// A check that takes longer than this has waited for the network to time out: the network is cut now.
constexpr std::chrono::seconds slowCheck{1};

/// What is the same on every engine: statements kept by name, when a transaction starts and ends, and a connection
/// that died while it sat idle made again before it is used.
class BackendConnection final : public Connection {
public:
    using Opener = std::function<std::unique_ptr<Backend>(StoredFiles&)>;

    BackendConnection(Opener open, std::chrono::milliseconds checkAfterIdle)
        : open_(std::move(open)), checkAfterIdle_(checkAfterIdle), backend_(open_(files_))
    {
    }

    Rows run(const Request& request) override
    {
        const auto used = qScopeGuard([this] { lastUsed_ = Clock::now(); });
        if (!inTransaction_)
            reviveIfDead();
        const Declared& statement = declared(request);
        const bool starts = statement.translation.needsTransaction && !inTransaction_;
        if (starts) {
            backend_->begin();
            inTransaction_ = true;
        }
        try {
            return statement.prepared->run(statement.translation.adapted(request.parameters));
        } catch (const DatabaseError&) {
            if (starts)
                rollbackQuietly();
            throw;
        }
    }

    void commit() override
    {
        const auto used = qScopeGuard([this] { lastUsed_ = Clock::now(); });
        if (inTransaction_)
            backend_->commit();
        inTransaction_ = false;
    }

    void rollback() override
    {
        const auto used = qScopeGuard([this] { lastUsed_ = Clock::now(); });
        if (std::exchange(inTransaction_, false))
            backend_->rollback();
    }

    bool inTransaction() const override { return inTransaction_; }

private:
    struct Declared {
        QString sql;
        Translation translation;
        std::unique_ptr<PreparedStatement> prepared;
    };

    const Declared& declared(const Request& request)
    {
        Declared& statement = statements_[{request.name, request.limit}];
        if (!statement.prepared || statement.sql != request.sql) {
            Translation translation = translate(request.sql, backend_->dialect(), request.limit);
            auto prepared = backend_->prepare(translation.sql, request.limit);
            statement = {request.sql, std::move(translation), std::move(prepared)};
        }
        return statement;
    }

    /// A server restarted, or a network cut for longer than the keep-alives wait, leave a connection that fails at
    /// its next use. Checked first, it is made again and the statement goes out once, on the new one. Nothing is
    /// pending, since there is no transaction. A connection that cannot be made again is lost, as is one whose check
    /// had to wait for the network: connecting would only wait as long again.
    void reviveIfDead()
    {
        if (std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastUsed_) <= checkAfterIdle_)
            return;
        const Clock::time_point start = Clock::now();
        try {
            backend_->ping();
            return;
        } catch (const DatabaseError& failure) {
            if (Clock::now() - start > slowCheck)
                throw lost(failure);
        }
        try {
            std::unique_ptr<Backend> revived = open_(files_);
            statements_.clear(); // Prepared on the old one.
            backend_ = std::move(revived);
        } catch (const DatabaseError& failure) {
            throw lost(failure);
        }
    }

    static DatabaseError lost(const DatabaseError& failure)
    {
        Diagnostic diagnostic = failure.diagnostic();
        diagnostic.connectionLost = true;
        return DatabaseError(std::move(diagnostic));
    }

    void rollbackQuietly()
    {
        try {
            rollback();
        } catch (const DatabaseError&) {
            // The statement's own failure is the one to report.
        }
    }

    Opener open_;
    std::chrono::milliseconds checkAfterIdle_;
    /// The files handed out stay while the connection is made again, since the user may have one open.
    StoredFiles files_;
    std::unique_ptr<Backend> backend_;
    std::map<std::pair<QString, int>, Declared> statements_;
    bool inTransaction_ = false;
    Clock::time_point lastUsed_ = Clock::now();
};

} // namespace

std::unique_ptr<Connection> connectTo(const ConnectionOptions& options)
{
    const bool embedded = options.engine == ConnectionOptions::Engine::Sqlite;
    return std::make_unique<BackendConnection>(
        [options, embedded](StoredFiles& files) {
            return embedded ? openSqlite(options.file, files) : openOdbc(options, files);
        },
        options.checkAfterIdle);
}

} // namespace crm
