/*
 * Prepares a statement once and runs it with new values each time. A run turns the values into
 * parameters, binds them, executes and hands the result to readResult. Numbers and dates travel as
 * text that the driver or server converts, while texts go as UTF-16 and files as bytes. For dates
 * on SQL Server the prepared statement is asked what type each marker expects.
 */
#include "platform/database/odbc_statement.h"

#include "platform/database/odbc_result.h"
#include "platform/database/value_text.h"

#include <QScopeGuard>

namespace crm {

namespace {

/// SQL Server's drivers refuse a longer parameter of that type.
constexpr qsizetype longestNvarchar = 4000;

template <class Unit>
QByteArray bytesOf(const Unit* units, qsizetype count)
{
    // The length is in bytes, so five UTF-16 units give ten.
    return {reinterpret_cast<const char*>(units), count * qsizetype{sizeof(Unit)}};
}

} // namespace

OdbcStatement::OdbcStatement(const OdbcHandle& connection, const OdbcContext& context, StoredFiles& files,
                             const QString& sql)
    : handle_(SQL_HANDLE_STMT, &connection, context), files_(files)
{
    handle_.check(SQLPrepareW(handle_.get(), wide(sql), SQL_NTS));
}

Rows OdbcStatement::run(const Values& values)
{
    // The list is complete before anything is bound: binding stores the addresses of bytes and
    // indicator, and a growing vector would move them.
    std::vector<Parameter> parameters;
    for (SQLUSMALLINT marker = 0; const Value& value : values)
        parameters.push_back(parameterFor(++marker, value));

    // Declared after the parameters, so it runs before they are destroyed, also when an error is
    // thrown. The statement is then ready for the next run.
    const auto cleanUp = qScopeGuard([this] {
        SQLFreeStmt(handle_.get(), SQL_CLOSE);
        SQLFreeStmt(handle_.get(), SQL_RESET_PARAMS);
    });
    for (SQLUSMALLINT marker = 0; Parameter & parameter : parameters) {
        parameter.indicator = parameter.isNull ? SQL_NULL_DATA : parameter.bytes.size();
        handle_.check(SQLBindParameter(handle_.get(), ++marker, SQL_PARAM_INPUT, parameter.hostType, parameter.sqlType,
                                       parameter.size, parameter.decimals, parameter.bytes.data(),
                                       parameter.bytes.size(), &parameter.indicator));
    }
    // SQL_NO_DATA here comes from an update or delete that met no row, and there is no result to
    // read.
    if (!handle_.check(SQLExecute(handle_.get())))
        return {};
    Rows rows = readResult(handle_, files_);
    // The guard ignores return codes, so closing here lets an error at this point reach the
    // caller. Closing again does nothing.
    handle_.check(SQLFreeStmt(handle_.get(), SQL_CLOSE));
    return rows;
}

OdbcStatement::Parameter OdbcStatement::parameterFor(SQLUSMALLINT marker, const Value& value) const
{
    // An empty text or file still declares size 1, since drivers may refuse 0.
    const auto sizeOf = [](const auto& content) { return std::max<SQLULEN>(content.size(), 1); };
    switch (value.type()) {
    case Value::Type::Null:
        break;
    case Value::Type::Integer:
        return {.sqlType = SQL_INTEGER, .size = 10, .bytes = value.toText().toLatin1()};
    case Value::Type::Amount:
        return {.sqlType = SQL_DECIMAL, .size = 18, .decimals = 2, .bytes = value.toText().toLatin1()};
    case Value::Type::Text: {
        const QString text = value.toText();
        const SQLSMALLINT sqlType = text.size() > longestNvarchar ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
        return {SQL_C_WCHAR, sqlType, sizeOf(text), 0, bytesOf(text.utf16(), text.size())};
    }
    case Value::Type::Date:
        return dateParameter(marker, vl_date_to_Str(value.toDate()));
    case Value::Type::DateTime:
        return dateParameter(marker, vl_datetime_to_Str(value.toDateTime()));
    case Value::Type::File: {
        // A file value with blank text is sent as NULL but keeps the binary type, so the server
        // need not convert a NULL of text type.
        const bool none = value.toText().trimmed().isEmpty();
        const QByteArray content = none ? QByteArray() : contentOf({value.toText()});
        return {SQL_C_BINARY, SQL_LONGVARBINARY, sizeOf(content), 0, content, none};
    }
    }
    return {.isNull = true};
}

OdbcStatement::Parameter OdbcStatement::dateParameter(SQLUSMALLINT marker, QString text) const
{
    // Elsewhere the date goes as plain text, and so it does for a SQL Server marker of another
    // type, such as `date`.
    if (!takesDateTime(marker))
        return {.size = static_cast<SQLULEN>(text.size()), .bytes = text.toLatin1()};

    // The driver converts the text: the server would read it by the login's language.
    text.replace(vl_date_to_Str({}), vl_date_to_Str(firstSqlServerDate));
    // The empty date was replaced above by the first that `datetime` can hold, and dateOf turns it
    // back on reading. The size covers yyyy-mm-dd hh:mm:ss.fff, which is 23 characters with 3
    // decimals.
    return {.sqlType = SQL_TYPE_TIMESTAMP, .size = 23, .decimals = 3, .bytes = text.toLatin1()};
}

bool OdbcStatement::takesDateTime(SQLUSMALLINT marker) const
{
    if (handle_.product() != Product::SqlServer)
        return false;
    // The driver can answer only for a prepared statement, which the constructor ensures.
    SQLSMALLINT sqlType = 0;
    SQLULEN size = 0;
    SQLSMALLINT decimals = 0;
    SQLSMALLINT nullable = 0;
    // When the driver cannot tell, take the form that both kinds of column accept.
    return !SQL_SUCCEEDED(SQLDescribeParam(handle_.get(), marker, &sqlType, &size, &decimals, &nullable)) ||
           sqlType == SQL_TYPE_TIMESTAMP;
}

} // namespace crm
