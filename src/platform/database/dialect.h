#pragma once

#include "platform/database/database_error.h"
#include "platform/value.h"

#include <QSet>

namespace crm {

/// The name of the collation that the SQLite back end adds to its connection.
constexpr auto sqliteCollation = "spanish";

/// The SQL that an engine speaks. Products without a translation get SQL Server's.
struct Dialect {
    Product product = Product::SqlServer;
    /// SQLite only: the names, in lower case, of the columns that need the collation.
    QSet<QString> textColumns;
};

/// A statement as one engine must get it.
struct Translation {
    QString sql;
    /// It writes, or reads under an update lock.
    bool needsTransaction = false;
    /// The markers that are part of a LIKE pattern, counted from 0.
    QSet<size_t> patternMarkers;
    /// The engine's own pattern character beside % and _, and how to write it as an ordinary one.
    QString specialCharacter;
    QString escapedCharacter;

    /// The values to bind: text without its trailing blanks, and only % and _ as wildcards.
    Values adapted(Values parameters) const;
};

/// Translates from SQL Server's dialect: brackets, table hints, `@@IDENTITY`, `GETDATE()`, `+` beside a text literal,
/// and text that matches and sorts without regard to case. A server is asked for only `limit` rows, unless that is 0.
Translation translate(const QString& sql, const Dialect& dialect, int limit = 0);

/// Whether the query has an ORDER BY.
bool isOrdered(const QString& sql);

} // namespace crm
