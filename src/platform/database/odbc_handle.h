#pragma once

#include "platform/database/database_error.h"

#include <QStringList>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif
#include <sql.h>
#include <sqlext.h>

namespace crm {

/// What the diagnostics of one connection have in common.
struct OdbcContext {
    Product product = Product::Unknown;
    /// Blotted out of every message, since some drivers repeat the connection text.
    QStringList passwords;
};

/// Owns an ODBC environment, connection or statement handle.
class OdbcHandle {
public:
    OdbcHandle(SQLSMALLINT type, const OdbcHandle* parent, const OdbcContext& context);
    ~OdbcHandle();
    OdbcHandle(const OdbcHandle&) = delete;
    OdbcHandle& operator=(const OdbcHandle&) = delete;

    SQLHANDLE get() const { return handle_; }
    Product product() const { return context_.product; }

    /// Throws the handle's first diagnostic when the call failed. False when it found no data.
    bool check(SQLRETURN code) const;

private:
    Diagnostic firstDiagnostic() const;

    SQLSMALLINT type_;
    SQLHANDLE handle_ = SQL_NULL_HANDLE;
    /// The connection of a connection or statement handle.
    SQLHANDLE connection_ = SQL_NULL_HANDLE;
    const OdbcContext& context_;
};

/// The text as ODBC's wide functions take it, ended by a NUL.
SQLWCHAR* wide(const QString& text);

/// A number where ODBC takes it in the place of a pointer.
SQLPOINTER attribute(SQLULEN number);

} // namespace crm
