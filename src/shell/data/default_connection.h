#pragma once

#include "platform/database/connection.h"

#include <functional>

// The one connection, "Default", that every screen and procedure shares.

namespace crm {

/// Opens it; replaceable, to watch what passes over it.
inline std::function<std::unique_ptr<Connection>(const ConnectionOptions&)> openConnection = connectTo;

/// The connection, opened from the settings on first use. Throws `DatabaseError`: call it inside `vl_odbc_mrc`.
Connection& vl_csc01();

/// Whether it is open.
bool vlconnected();

/// Closes it without a commit and removes the files handed out for file columns.
void vl_csend();

/// Closes it after the server has ended it; what was pending is lost. Until a connection is opened again, a connect
/// that fails is part of the same outage.
void dropLostConnection();
bool connectionWasLost();

/// Whether it holds writes or locks that wait for a commit.
bool inTransaction();

/// Undoes whatever is pending and frees its locks.
void rollback();

/// Rolls back, and makes further writes and the next commit fail until `rollback` is called: when one step of a
/// write has failed, the others must not pass for the whole.
void abandonTransaction();
bool transactionAbandoned();

} // namespace crm
