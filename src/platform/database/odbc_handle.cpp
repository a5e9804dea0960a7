/*
 * Wraps ODBC handles so that a failed call becomes a DatabaseError. Callers pass return codes to
 * check, which on failure reads the handle's first diagnostic, blots out passwords and asks the
 * connection whether it is dead.
 */
#include "platform/database/odbc_handle.h"

#include <array>

namespace crm {

// Texts are passed by casting pointers between the two types, so an ODBC library with wider
// characters must not compile.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t));

OdbcHandle::OdbcHandle(SQLSMALLINT type, const OdbcHandle* parent, const OdbcContext& context)
    : type_(type), context_(context)
{
    // A failed allocation leaves its diagnostic on the parent, as there is no new handle to hold
    // it.
    const SQLRETURN code = SQLAllocHandle(type, parent ? parent->get() : SQL_NULL_HANDLE, &handle_);
    (parent ? parent : this)->check(code);
    // Statements inherit the connection from their parent; an environment has none.
    connection_ = type == SQL_HANDLE_DBC ? handle_ : parent ? parent->connection_ : SQL_NULL_HANDLE;
}

OdbcHandle::~OdbcHandle()
{
    SQLFreeHandle(type_, handle_);
}

bool OdbcHandle::check(SQLRETURN code) const
{
    // Success with a warning passes.
    if (!SQL_SUCCEEDED(code) && code != SQL_NO_DATA)
        throw DatabaseError(firstDiagnostic());
    return code != SQL_NO_DATA;
}

Diagnostic OdbcHandle::firstDiagnostic() const
{
    std::array<SQLWCHAR, SQL_SQLSTATE_SIZE + 1> state{};
    std::array<SQLWCHAR, 2048> text{};
    SQLINTEGER nativeCode = 0;
    SQLSMALLINT length = 0;
    // The size counts characters and spares the last one, so the text stays NUL-terminated even
    // when cut.
    SQLGetDiagRecW(type_, handle_, 1, state.data(), &nativeCode, text.data(), text.size() - 1, &length);

    QString message = QString::fromUtf16(reinterpret_cast<const char16_t*>(text.data())).trimmed();
    for (const QString& password : context_.passwords)
        message.replace(password, "***");

    // Some drivers report a lost connection under a general state; the connection itself knows.
    SQLUINTEGER dead = SQL_CD_FALSE;
    // This comes after the record is read, because a new call on a handle clears its diagnostics.
    // If the question fails, dead stays false.
    if (connection_ != SQL_NULL_HANDLE)
        SQLGetConnectAttrW(connection_, SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr);
    return {.product = context_.product,
            .nativeCode = nativeCode,
            .state = QString::fromUtf16(reinterpret_cast<const char16_t*>(state.data())),
            .message = message,
            .connectionLost = dead == SQL_CD_TRUE};
}

SQLWCHAR* wide(const QString& text)
{
    // The pointer leads into the text itself, so it is good only while that text lives unchanged.
    // ODBC takes input texts as non-const, hence the cast.
    return reinterpret_cast<SQLWCHAR*>(const_cast<ushort*>(text.utf16()));
}

SQLPOINTER attribute(SQLULEN number)
{
    return reinterpret_cast<SQLPOINTER>(number);
}

} // namespace crm
