/*
 * Carries out a second user's SQL on a connection of its own, so that the program meets changes
 * and locks it did not make. Changes are committed at once, while locks stay in an open
 * transaction until it is rolled back or a later run commits it. On the server, an insert also
 * moves the table's key sequence forward.
 */
#include "support/other_user.h"

#include <QRegularExpression>

namespace crm {

void OtherUser::connect(const ConnectionOptions& options)
{
    connection_ = connectTo(options);
    onServer_ = options.engine == ConnectionOptions::Engine::Odbc;
}

void OtherUser::run(const QString& sql, const Values& parameters)
{
    static const QRegularExpression insert(R"(INSERT INTO \[?(\w+))");
    query(sql, parameters);
    // This comes before the commit, so the rows and the sequence are dealt with together.
    if (const auto match = insert.match(sql); onServer_ && match.hasMatch())
        advanceIdentity(match.captured(1));
    connection_->commit();
}

void OtherUser::insertMany(const QString& table, const QString& columns, const QString& values, int count)
{
    // The count must be at least 1, since the first number is produced without a test. With 3, n
    // runs through 1, 2 and 3.
    run(QString("INSERT INTO [%1] (%2) WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM "
                "numbers WHERE n < %3) SELECT %4 FROM numbers")
            .arg(table, columns, QString::number(count), values));
}

Value OtherUser::value(const QString& sql, const Values& parameters)
{
    const Rows found = query(sql, parameters);
    // A missing row and a stored NULL give the same result.
    return found.empty() ? Value() : found.front().front();
}

QStringList OtherUser::rows(const QString& sql, const Values& parameters)
{
    QStringList lines;
    for (const Values& row : query(sql, parameters)) {
        QStringList cells;
        for (const Value& cell : row)
            cells += cell.toText();
        lines += cells.join(u'|');
    }
    return lines;
}

void OtherUser::lock(const QString& table, const QString& condition)
{
    // This goes through query because run would commit and so drop the lock at once.
    query(QString("SELECT 1 FROM [%1] WITH (UPDLOCK) WHERE %2").arg(table, condition));
}

void OtherUser::lockTable(const QString& table)
{
    query(QString("LOCK TABLE [%1] IN ACCESS EXCLUSIVE MODE").arg(table));
}

Rows OtherUser::query(const QString& sql, const Values& parameters)
{
    return connection_->run({"other", sql, parameters});
}

/// PostgreSQL alone does not do this by itself.
void OtherUser::advanceIdentity(const QString& table)
{
    const Value key =
        value("SELECT attname FROM pg_attribute WHERE attrelid = to_regclass(?) AND attidentity <> ''", {table});
    // The table has no identity column, so there is no sequence to move.
    if (key.isNull())
        return;
    const QString sequence = QString("pg_get_serial_sequence('%1', '%2')").arg(table, key.toText());
    // With keys 1, 2 and 9 the sequence moves to 9 and the next key is 10. If the highest key is
    // not above the last one given out, HAVING leaves no row and setval is not called.
    query(QString("SELECT setval(%1, max(%2)) FROM %3 HAVING max(%2) > coalesce(pg_sequence_last_value(%1), 0)")
              .arg(sequence, key.toText(), table));
}

} // namespace crm
