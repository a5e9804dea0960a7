/*
 * Runs named SQL on the shared connection, row by row through a cursor or as a whole result. The
 * connection is fetched inside the call handed to the error routine, so a failure to open it is
 * handled like one of the statement. Writes stay pending until `commit`, which `writeAndCommit`
 * calls only for a transaction of its own.
 */
#include "shell/data/statement.h"

#include "shell/messages.h"

namespace crm {

Statement::Statement(QString name, QString sql, OnFailure onFailure)
    : name_(std::move(name)), sql_(std::move(sql)), onFailure_(onFailure)
{
}

DbResult Statement::fetchFirst(const Values& parameters, Cursor::Reach reach)
{
    cursor_.emplace(Request{name_, sql_, parameters}, reach);
    return fetchNext();
}

DbResult Statement::fetchNext()
{
    if (!cursor_)
        return DbResult::NotFound;
    bool found = false;
    const DbResult result = vl_odbc_mrc([&] { found = cursor_->next(vl_csc01()); }, {onFailure_});
    // Closing at the end or after a failure makes further fetches return `NotFound` without a
    // database call.
    if (!found)
        close();
    return result == DbResult::Done && !found ? DbResult::NotFound : result;
}

const Values& Statement::row() const
{
    static const Values none;
    return cursor_ ? cursor_->row() : none;
}

void Statement::close()
{
    cursor_.reset();
}

DbResult Statement::execute(const Values& parameters)
{
    // Marked as a write, so a failure other than an expected answer such as a duplicate key
    // abandons the whole transaction.
    return vl_odbc_mrc([&] { vl_csc01().run({name_, sql_, parameters}); }, {.onFailure = onFailure_, .writes = true});
}

std::optional<Values> Statement::firstRow(const Values& parameters)
{
    Rows rows;
    read(parameters, 1, rows);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

DbResult Statement::forEachRow(const Values& parameters, const std::function<void(const Values&)>& use)
{
    Rows rows;
    const DbResult result = read(parameters, 0, rows);
    // The rows are used after the read has ended, outside the error routine. A failed read leaves
    // none.
    for (const Values& row : rows)
        use(row);
    return result;
}

DbResult Statement::read(const Values& parameters, int limit, Rows& rows) const
{
    return vl_odbc_mrc([&] { rows = vl_csc01().run({name_, sql_, parameters, limit}); }, {onFailure_});
}

DbResult commit(OnFailure onFailure)
{
    const auto commitPending = [] {
        // With nothing pending, no connection is opened and the result is `Done`.
        if (inTransaction())
            vl_csc01().commit();
    };
    const DbResult result = vl_odbc_mrc(commitPending, {.onFailure = onFailure, .writes = true});
    // Also clears the mark of an abandoned transaction, which made this commit fail and would
    // block every later write.
    if (result != DbResult::Done)
        rollback();
    return result;
}

bool writeAndCommit(const std::vector<Write>& writes)
{
    // Taken before the loop, because the first write itself opens a transaction. An abandoned one
    // counts as open, so its remaining steps cannot be committed alone.
    const bool joins = inTransaction() || transactionAbandoned();
    for (const Write& write : writes) {
        const OnFailure onFailure = joins ? OnFailure::WaitAndReturn : OnFailure::Report;
        const DbResult result = Statement(write.name, write.sql, onFailure).execute(write.parameters);
        if (result == DbResult::Done)
            continue;
        if (joins) {
            // Needed for a duplicate key, after which the error routine does not abandon the
            // transaction.
            abandonTransaction();
            return false;
        }
        // Undoes the earlier steps and frees their locks before the message waits for the user.
        rollback();
        // The error routine leaves a duplicate key to its caller.
        if (result == DbResult::Duplicate)
            vl_errmw(lastDbMessage());
        return false;
    }
    return joins || commit() == DbResult::Done;
}

} // namespace crm
