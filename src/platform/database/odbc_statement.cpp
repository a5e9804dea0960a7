#include "platform/database/odbc_statement.h"

#include "platform/database/value_text.h"

#include <QScopeGuard>

#include <array>
#include <cmath>

namespace crm {

namespace {

/// SQL Server's `datetime` starts here, so in such a column this day stands for the empty date.
const QDate firstSqlServerDate(1753, 1, 1);

constexpr qsizetype usualBufferSize = 1024;

Value::Type typeOf(SQLSMALLINT sqlType, SQLSMALLINT decimals)
{
    switch (sqlType) {
    case SQL_BIT:
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
        return Value::Type::Integer;
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        return decimals == 0 ? Value::Type::Integer : Value::Type::Amount;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return Value::Type::Amount;
    case SQL_TYPE_DATE:
        return Value::Type::Date;
    case SQL_TYPE_TIMESTAMP:
        return Value::Type::DateTime;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return Value::Type::File;
    default:
        return Value::Type::Text;
    }
}

template <class Unit>
QByteArray bytesOf(const Unit* units, qsizetype count)
{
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
    std::vector<Parameter> parameters;
    for (SQLUSMALLINT marker = 0; const Value& value : values)
        parameters.push_back(parameterFor(++marker, value));

    const auto cleanUp = qScopeGuard([this] {
        SQLFreeStmt(handle_.get(), SQL_CLOSE);
        SQLFreeStmt(handle_.get(), SQL_RESET_PARAMS);
        buffer_.clear();
    });
    for (SQLUSMALLINT marker = 0; Parameter & parameter : parameters) {
        parameter.indicator = parameter.isNull ? SQL_NULL_DATA : parameter.bytes.size();
        handle_.check(SQLBindParameter(handle_.get(), ++marker, SQL_PARAM_INPUT, parameter.hostType, parameter.sqlType,
                                       parameter.size, parameter.decimals, parameter.bytes.data(),
                                       parameter.bytes.size(), &parameter.indicator));
    }
    if (!handle_.check(SQLExecute(handle_.get())))
        return {};
    return readRows();
}

OdbcStatement::Parameter OdbcStatement::parameterFor(SQLUSMALLINT marker, const Value& value) const
{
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
        return {SQL_C_WCHAR, SQL_WVARCHAR, sizeOf(text), 0, bytesOf(text.utf16(), text.size())};
    }
    case Value::Type::Date:
        return dateParameter(marker, vl_date_to_Str(value.toDate()));
    case Value::Type::DateTime:
        return dateParameter(marker, vl_datetime_to_Str(value.toDateTime()));
    case Value::Type::File: {
        const bool none = value.toText().trimmed().isEmpty();
        const QByteArray content = none ? QByteArray() : contentOf({value.toText()});
        return {SQL_C_BINARY, SQL_LONGVARBINARY, sizeOf(content), 0, content, none};
    }
    }
    return {.isNull = true};
}

OdbcStatement::Parameter OdbcStatement::dateParameter(SQLUSMALLINT marker, QString text) const
{
    if (!takesDateTime(marker))
        return {.size = static_cast<SQLULEN>(text.size()), .bytes = text.toLatin1()};

    // The driver converts the text: the server would read it by the login's language.
    text.replace(vl_date_to_Str({}), vl_date_to_Str(firstSqlServerDate));
    return {.sqlType = SQL_TYPE_TIMESTAMP, .size = 23, .decimals = 3, .bytes = text.toLatin1()};
}

bool OdbcStatement::takesDateTime(SQLUSMALLINT marker) const
{
    if (handle_.product() != Product::SqlServer)
        return false;
    SQLSMALLINT sqlType = 0;
    SQLULEN size = 0;
    SQLSMALLINT decimals = 0;
    SQLSMALLINT nullable = 0;
    // When the driver cannot tell, take the form that both kinds of column accept.
    return !SQL_SUCCEEDED(SQLDescribeParam(handle_.get(), marker, &sqlType, &size, &decimals, &nullable)) ||
           sqlType == SQL_TYPE_TIMESTAMP;
}

Rows OdbcStatement::readRows()
{
    const std::vector<Value::Type> types = columnTypes();
    Rows rows;
    while (!types.empty() && handle_.check(SQLFetch(handle_.get()))) {
        Values& row = rows.emplace_back();
        row.reserve(types.size());
        for (SQLUSMALLINT column = 0; const Value::Type type : types)
            row.push_back(read(++column, type));
    }
    handle_.check(SQLFreeStmt(handle_.get(), SQL_CLOSE));
    return rows;
}

std::vector<Value::Type> OdbcStatement::columnTypes() const
{
    SQLSMALLINT count = 0;
    handle_.check(SQLNumResultCols(handle_.get(), &count));
    std::vector<Value::Type> types;
    for (SQLUSMALLINT column = 1; column <= count; ++column) {
        // Nobody needs the name, but PostgreSQL's driver fails without room for it.
        std::array<SQLWCHAR, 130> name;
        SQLSMALLINT sqlType = 0;
        SQLSMALLINT decimals = 0;
        handle_.check(SQLDescribeColW(handle_.get(), column, name.data(), name.size(), nullptr, &sqlType, nullptr,
                                      &decimals, nullptr));
        types.push_back(typeOf(sqlType, decimals));
    }
    return types;
}

template <class Fixed>
std::optional<Fixed> OdbcStatement::readFixed(SQLUSMALLINT column, SQLSMALLINT hostType) const
{
    Fixed value{};
    SQLLEN indicator = 0;
    handle_.check(SQLGetData(handle_.get(), column, hostType, &value, sizeof value, &indicator));
    return indicator == SQL_NULL_DATA ? std::nullopt : std::optional(value);
}

std::optional<QByteArrayView> OdbcStatement::readLong(SQLUSMALLINT column, SQLSMALLINT hostType)
{
    const qsizetype terminator = hostType == SQL_C_WCHAR ? sizeof(SQLWCHAR) : 0;
    buffer_.resize(std::max(buffer_.size(), usualBufferSize));
    qsizetype filled = 0;
    SQLLEN remaining = 0;
    while (handle_.check(
        SQLGetData(handle_.get(), column, hostType, buffer_.data() + filled, buffer_.size() - filled, &remaining))) {
        if (remaining == SQL_NULL_DATA)
            return std::nullopt;
        const qsizetype room = buffer_.size() - filled - terminator;
        if (remaining != SQL_NO_TOTAL && remaining <= room)
            return QByteArrayView(buffer_).first(filled + remaining);
        buffer_.resize(remaining == SQL_NO_TOTAL ? 2 * buffer_.size() : filled + remaining + terminator);
        filled += room;
    }
    return QByteArrayView(buffer_).first(filled);
}

Value OdbcStatement::readDate(SQLUSMALLINT column, Value::Type type) const
{
    const auto stamp = readFixed<SQL_TIMESTAMP_STRUCT>(column, SQL_C_TYPE_TIMESTAMP);
    if (!stamp)
        return {};
    QDate date(stamp->year, stamp->month, stamp->day);
    if (stamp->year < 100 || (handle_.product() == Product::SqlServer && date == firstSqlServerDate))
        date = {};
    if (type == Value::Type::Date)
        return date;
    const QTime time(stamp->hour, stamp->minute, stamp->second);
    return vl_str_to_datetime(vl_date_to_Str(date) + time.toString(" HH:mm:ss"));
}

Value OdbcStatement::read(SQLUSMALLINT column, Value::Type type)
{
    switch (type) {
    case Value::Type::Integer:
        if (const auto number = readFixed<SQLINTEGER>(column, SQL_C_SLONG))
            return qint64{*number};
        break;
    case Value::Type::Amount:
        if (const auto units = readFixed<SQLDOUBLE>(column, SQL_C_DOUBLE))
            return Money{std::llround(*units * 100)};
        break;
    case Value::Type::Date:
    case Value::Type::DateTime:
        return readDate(column, type);
    case Value::Type::Text:
        if (const auto text = readLong(column, SQL_C_WCHAR))
            return columnText(QString(reinterpret_cast<const QChar*>(text->data()), text->size() / 2));
        break;
    case Value::Type::File:
        if (const auto content = readLong(column, SQL_C_BINARY))
            return files_.handOut(QByteArray::fromRawData(content->data(), content->size()));
        break;
    case Value::Type::Null:
        break;
    }
    return {};
}

} // namespace crm
