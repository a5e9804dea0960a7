#pragma once

namespace crm {

/// How a database call ended.
enum class DbResult {
    Done = 0,
    Duplicate = 1,
    /// No row, or no further row.
    NotFound = 101,
    /// By another user.
    Locked = 103,
    /// A table or another object does not exist.
    Missing = 105,
    /// The object already exists, as Oracle and as DB2 report it.
    Exists = 106,
    ExistsInDb2 = 107,
    /// A failure that the product's map names as fatal.
    Fatal = 500,
    Failed = 999,
};

/// What the error routine does about a failure. A duplicate key and "not found" always come back silently.
enum class OnFailure {
    /// A lock is repeated for about ten seconds and then shown, a missing object is shown, the rest ends the program.
    Report,
    /// As `Report`, but a lock comes back at once, silently.
    ReturnLock,
    /// Nothing is shown and nothing is fatal. The caller rolls back and then shows `lastDbMessage()`.
    Return,
    /// As `Return`, but a lock is first repeated as for `Report`.
    WaitAndReturn,
};

} // namespace crm
