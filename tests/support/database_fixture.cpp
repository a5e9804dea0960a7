#include "support/database_fixture.h"

#include "platform/database/dialect.h"
#include "shell/data/statement.h"
#include "shell/settings.h"

#include <QFile>

namespace crm {

namespace {

/// Adds a line to the file that CTest names. Each is one write, so that tests can share the file.
void logStatement(const QString& sql)
{
    static QSet<QString> logged;
    if (logged.contains(sql) || qEnvironmentVariableIsEmpty("CRM_STATEMENT_LOG"))
        return;
    logged.insert(sql);
    QFile log(qEnvironmentVariable("CRM_STATEMENT_LOG"));
    EXPECT_TRUE(log.open(QIODevice::Append | QIODevice::Unbuffered));
    log.write(sql.simplified().toUtf8() + '\n');
}

/// Notes the statements that pass over a connection.
class WatchedConnection final : public Connection {
public:
    WatchedConnection(const ConnectionOptions& options, QStringList& log) : real_(connectTo(options)), log_(log) {}

    Rows run(const Request& request) override
    {
        log_ += translate(request.sql, {Product::SqlServer}, request.limit).sql;
        logStatement(log_.back());
        return real_->run(request);
    }
    void commit() override { real_->commit(); }
    void rollback() override { real_->rollback(); }
    bool inTransaction() const override { return real_->inTransaction(); }

private:
    std::unique_ptr<Connection> real_;
    QStringList& log_;
};

} // namespace

DatabaseTest::DatabaseTest()
{
    other.connect(database.options());
    settings().database = database.options();
    openConnection = [this](const ConnectionOptions& options) {
        return std::make_unique<WatchedConnection>(options, statementsSent);
    };
    endProgram_ = std::exchange(endProgram, [this] { ++fatalStops_; });
    // Giving up on a lock takes one time-out rather than ten.
    lockPatience = {};
}

DatabaseTest::~DatabaseTest()
{
    EXPECT_EQ(fatalStops_, 0) << lastDbMessage().toStdString();
    vl_csend();
    endProgram = endProgram_;
    openConnection = connectTo;
    settings().database = {};
}

void DatabaseTest::neverCheckIdleConnections()
{
    settings().database.checkAfterIdle = std::chrono::milliseconds::max();
    vl_csend();
}

std::string engineName(const testing::TestParamInfo<Engine>& info)
{
    return info.param == Engine::SQLite ? "SQLite" : "PostgreSQL";
}

} // namespace crm
