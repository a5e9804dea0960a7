#pragma once

#include "platform/database/cursor.h"
#include "shell/data/default_connection.h"
#include "shell/data/error_routine.h"

#include <optional>

namespace crm {

/// A named statement on the shared connection, written in SQL Server's dialect with "?" markers.
///
/// The connection keeps it prepared under its name; the result belongs to this object alone. Every call passes
/// through the error routine, and only `DbResult::Done` means that there is a row or that a write was made.
class Statement {
public:
    Statement(QString name, QString sql, OnFailure onFailure = OnFailure::Report);

    /// Runs the query, also while an earlier result is open.
    DbResult fetchFirst(const Values& parameters = {}, Cursor::Reach reach = Cursor::Reach::Near);
    DbResult fetchNext();
    /// Typed as the engine says: text without trailing blanks, `Money`, `QDate`, `StoredFile`, or NULL.
    /// Empty when there is no row.
    const Values& row() const;
    /// Hands the row over for good, which spares a long list a copy of each.
    Values takeRow() { return cursor_ ? cursor_->takeRow() : Values(); }
    void close();

    /// Runs a write, which stays pending until `commit`.
    DbResult execute(const Values& parameters = {});

    /// Nothing when there is no row or the call failed.
    std::optional<Values> firstRow(const Values& parameters = {});
    /// Reads the whole result at once. `Done` at the end of the rows, also when there are none.
    DbResult forEachRow(const Values& parameters, const std::function<void(const Values&)>& use);

private:
    DbResult read(const Values& parameters, int limit, Rows& rows) const;

    QString name_;
    QString sql_;
    OnFailure onFailure_;
    std::optional<Cursor> cursor_;
};

/// Commits everything that is pending on the shared connection. After any result but `Done`, nothing of it is kept.
DbResult commit(OnFailure onFailure = OnFailure::Report);

/// One step of `writeAndCommit`.
struct Write {
    QString name;
    QString sql;
    Values parameters;
};

/// A procedure's writes: commits them all, or none and tells the user why.
///
/// Inside a transaction that is already open they join it instead. Then nothing is committed or shown here: after a
/// failure the commit of the transaction's owner fails too, and `lastDbMessage()` has the reason.
bool writeAndCommit(const std::vector<Write>& writes);

} // namespace crm
