#include "platform/database/connection.h"

#include "platform/database/odbc_backend.h"
#include "platform/database/sqlite_backend.h"

#include <map>

namespace crm {

namespace {

/// What is the same on every engine: statements kept by name, and when a transaction starts and ends.
class BackendConnection final : public Connection {
public:
    explicit BackendConnection(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {}

    Rows run(const Request& request) override
    {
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
        if (inTransaction_)
            backend_->commit();
        inTransaction_ = false;
    }

    void rollback() override
    {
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

    void rollbackQuietly()
    {
        try {
            rollback();
        } catch (const DatabaseError&) {
            // The statement's own failure is the one to report.
        }
    }

    std::unique_ptr<Backend> backend_;
    std::map<std::pair<QString, int>, Declared> statements_;
    bool inTransaction_ = false;
};

} // namespace

std::unique_ptr<Connection> connectTo(const ConnectionOptions& options)
{
    const bool embedded = options.engine == ConnectionOptions::Engine::Sqlite;
    return std::make_unique<BackendConnection>(embedded ? openSqlite(options.file) : openOdbc(options));
}

} // namespace crm
