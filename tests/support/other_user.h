#pragma once

#include "platform/database/connection.h"

#include <QStringList>

namespace crm {

/// Another clerk on the same database, over a connection of their own. SQL is in SQL Server's dialect; a failure
/// throws, and so fails the test.
class OtherUser {
public:
    void connect(const ConnectionOptions& options);
    void disconnect() { connection_.reset(); }

    /// Executes and commits. After an insert with explicit keys, new keys go on from the highest.
    void run(const QString& sql, const Values& parameters = {});
    /// Inserts rows 1 to `count`. In `values`, "n" is the row's number.
    void insertMany(const QString& table, const QString& columns, const QString& values, int count);
    /// The first column of the first row; NULL when there is none.
    Value value(const QString& sql, const Values& parameters = {});
    /// Each row as "a|b|c", in the plain form of `Value::toText`.
    QStringList rows(const QString& sql, const Values& parameters = {});

    /// Locks the table's rows that meet the condition, until `release`. On SQLite that locks the whole database.
    void lock(const QString& table, const QString& condition = "1 = 1");
    /// On PostgreSQL, takes the whole table, so that nobody else can even read it until `release`.
    void lockTable(const QString& table);
    void release() { connection_->rollback(); }

private:
    Rows query(const QString& sql, const Values& parameters = {});
    void advanceIdentity(const QString& table);

    std::unique_ptr<Connection> connection_;
    bool onServer_ = false;
};

} // namespace crm
