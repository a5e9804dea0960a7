/*
 * Turns the result of an executed statement into rows of values. Each column is described first,
 * which fixes its value type, the C type the driver converts to and, where known, the width of a
 * value. If all widths are known, rows arrive in blocks through bound buffers; otherwise each
 * value is fetched on its own with SQLGetData. Both ways end in decode, so a value comes out alike
 * whichever way it was read.
 */
#include "platform/database/odbc_result.h"

#include "platform/database/value_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace crm {

namespace {

constexpr SQLULEN rowsPerFetch = 64;
/// Drivers report this size, or more, for a text whose length they do not know.
constexpr SQLULEN unknownLength = 255;

Value::Type typeOf(SQLSMALLINT sqlType, SQLSMALLINT decimals)
{
    switch (sqlType) {
    case SQL_BIT:
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
        return Value::Type::Integer;
    // Without decimals an exact number is a count or a key, not an amount.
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

/// A result column, and room for the values that the driver delivers.
struct Column {
    SQLUSMALLINT number;
    Value::Type type;
    SQLSMALLINT hostType;
    /// The most bytes that a value takes; 0 when there is no telling.
    SQLLEN width;
    // Holds rowsPerFetch slots of `width` bytes in block mode, or one value that grows as needed
    // when reading row by row.
    QByteArray buffer;
    // For each row of a block, the length in bytes or SQL_NULL_DATA.
    std::array<SQLLEN, rowsPerFetch> lengths;
};

Column describe(const OdbcHandle& statement, SQLUSMALLINT number)
{
    // Nobody needs the name, but PostgreSQL's driver fails without room for it.
    std::array<SQLWCHAR, 130> name;
    SQLSMALLINT sqlType = 0;
    SQLULEN length = 0;
    SQLSMALLINT decimals = 0;
    statement.check(SQLDescribeColW(statement.get(), number, name.data(), name.size(), nullptr, &sqlType, &length,
                                    &decimals, nullptr));

    switch (const Value::Type type = typeOf(sqlType, decimals)) {
    case Value::Type::Integer:
        return {number, type, SQL_C_SLONG, sizeof(SQLINTEGER)};
    case Value::Type::Amount:
        return {number, type, SQL_C_DOUBLE, sizeof(SQLDOUBLE)};
    // Both arrive as a timestamp, so the driver converts a plain date and decode reads one
    // structure.
    case Value::Type::Date:
    case Value::Type::DateTime:
        return {number, type, SQL_C_TYPE_TIMESTAMP, sizeof(SQL_TIMESTAMP_STRUCT)};
    // Width 0 makes any result with a file column go row by row.
    case Value::Type::File:
        return {number, type, SQL_C_BINARY, 0};
    default:
        // A character may take two units, and a NUL ends the text.
        const SQLULEN units = length > 0 && length < unknownLength ? 2 * length + 1 : 0;
        // A text of 40 characters gets 2 * 40 + 1 = 81 units, or 162 bytes. Lengths of 0 or from
        // 255 up give width 0.
        return {number, type, SQL_C_WCHAR, static_cast<SQLLEN>(units * sizeof(SQLWCHAR))};
    }
}

template <class Fixed>
Fixed fromBytes(QByteArrayView bytes)
{
    Fixed value;
    // Copying avoids reading through a pointer that may not be aligned for the type. The bytes
    // must hold at least a whole Fixed.
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

class ResultReader {
public:
    ResultReader(const OdbcHandle& statement, StoredFiles& files) : statement_(statement), files_(files)
    {
        SQLSMALLINT count = 0;
        statement_.check(SQLNumResultCols(statement_.get(), &count));
        for (SQLUSMALLINT number = 1; number <= count; ++number)
            columns_.push_back(describe(statement_, number));
    }

    // The statement outlives this reader and may run again, so the driver must forget the buffers
    // and fetched_, which die here. The array size returns to 1 for a later result that is read
    // row by row.
    ~ResultReader()
    {
        SQLFreeStmt(statement_.get(), SQL_UNBIND);
        SQLSetStmtAttrW(statement_.get(), SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
        SQLSetStmtAttrW(statement_.get(), SQL_ATTR_ROW_ARRAY_SIZE, attribute(1), 0);
    }

    Rows read()
    {
        if (columns_.empty())
            return {};
        // A statement without columns, such as an update, has returned above. One column of
        // unknown width is enough to send the whole result row by row.
        return std::ranges::all_of(columns_, &Column::width) ? readInBlocks() : readRowByRow();
    }

private:
    /// Faster, but only for values of a known width.
    Rows readInBlocks()
    {
        statement_.check(SQLSetStmtAttrW(statement_.get(), SQL_ATTR_ROW_ARRAY_SIZE, attribute(rowsPerFetch), 0));
        statement_.check(SQLSetStmtAttrW(statement_.get(), SQL_ATTR_ROWS_FETCHED_PTR, &fetched_, 0));
        // The driver keeps these addresses until they are unbound, so neither columns_ nor a
        // buffer may be resized while fetching.
        for (Column& column : columns_) {
            column.buffer.resize(column.width * SQLLEN{rowsPerFetch});
            statement_.check(SQLBindCol(statement_.get(), column.number, column.hostType, column.buffer.data(),
                                        column.width, column.lengths.data()));
        }

        Rows rows;
        while (statement_.check(SQLFetch(statement_.get()))) {
            // The last block is usually short: 130 rows arrive as 64, 64 and 2, and slots past
            // fetched_ hold old data.
            for (SQLULEN index = 0; index < fetched_; ++index)
                rows.push_back(rowOf([&](const Column& column) { return boundValue(column, index); }));
        }
        return rows;
    }

    Rows readRowByRow()
    {
        Rows rows;
        while (statement_.check(SQLFetch(statement_.get())))
            rows.push_back(rowOf([this](Column& column) { return valueInParts(column); }));
        return rows;
    }

    Values rowOf(const auto& valueOf)
    {
        Values row;
        row.reserve(columns_.size());
        // Columns are visited from left to right, the order that SQLGetData needs with many
        // drivers.
        for (Column& column : columns_)
            row.push_back(valueOf(column));
        return row;
    }

    Value boundValue(const Column& column, SQLULEN index)
    {
        const SQLLEN length = column.lengths[index];
        if (length == SQL_NULL_DATA)
            return {};
        const char* start = column.buffer.constData() + column.width * index;
        // The length reported for a value that was cut is its full one, so it is capped at the
        // slot to keep out of the next row's. A negative length here means an unknown total, and
        // the whole slot is taken.
        return decode(column.type, {start, length < 0 ? column.width : std::min(length, column.width)});
    }

    // Collects one value in as many calls as it takes. For a text of 3000 bytes the first call
    // fills 1022 of 1024 bytes, as the NUL takes two; the buffer grows to 3002, and the second
    // call brings the other 1978. An enlarged buffer is kept for the following rows.
    Value valueInParts(Column& column)
    {
        constexpr qsizetype usualSize = 1024;
        const qsizetype terminator = column.hostType == SQL_C_WCHAR ? sizeof(SQLWCHAR) : 0;
        QByteArray& buffer = column.buffer;
        buffer.resize(std::max(buffer.size(), usualSize));
        qsizetype filled = 0;
        SQLLEN remaining = 0;
        // `remaining` counts what was left before this call, including the part just delivered.
        // The next part starts at `filled` and so overwrites the NUL of the one before.
        while (statement_.check(SQLGetData(statement_.get(), column.number, column.hostType, buffer.data() + filled,
                                           buffer.size() - filled, &remaining))) {
            if (remaining == SQL_NULL_DATA)
                return {};
            const qsizetype room = buffer.size() - filled - terminator;
            if (remaining != SQL_NO_TOTAL && remaining <= room) {
                filled += remaining;
                break;
            }
            // With no total known the buffer doubles, and the loop ends once a part fits or the
            // driver has no more data.
            buffer.resize(remaining == SQL_NO_TOTAL ? 2 * buffer.size() : filled + remaining + terminator);
            filled += room;
        }
        return decode(column.type, {buffer.constData(), filled});
    }

    Value decode(Value::Type type, QByteArrayView bytes)
    {
        switch (type) {
        case Value::Type::Integer:
            return qint64{fromBytes<SQLINTEGER>(bytes)};
        case Value::Type::Amount:
            // Rounding matters: 0.29 * 100 is slightly below 29 in a double, and cutting it off
            // would lose a cent.
            return Money{std::llround(fromBytes<SQLDOUBLE>(bytes) * 100)};
        case Value::Type::Date:
            return dateOf(fromBytes<SQL_TIMESTAMP_STRUCT>(bytes));
        case Value::Type::DateTime:
            return momentOf(fromBytes<SQL_TIMESTAMP_STRUCT>(bytes));
        case Value::Type::File:
            // The bytes are wrapped without a copy and the buffer is filled again for the next
            // row, so handOut must be done with them when it returns.
            return files_.handOut(QByteArray::fromRawData(bytes.data(), bytes.size()));
        default:
            return columnText({reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / 2});
        }
    }

    QDate dateOf(const SQL_TIMESTAMP_STRUCT& stamp) const
    {
        const QDate date(stamp.year, stamp.month, stamp.day);
        // Years below 100 stand for no date on every product; the first SQL Server date does so
        // only there.
        const bool empty =
            stamp.year < 100 || (statement_.product() == Product::SqlServer && date == firstSqlServerDate);
        return empty ? QDate() : date;
    }

    QDateTime momentOf(const SQL_TIMESTAMP_STRUCT& stamp) const
    {
        const QTime time(stamp.hour, stamp.minute, stamp.second);
        // The day passes through dateOf, so a day that stands for the empty date is treated as
        // empty here too. Fractions of a second are dropped.
        return vl_str_to_datetime(vl_date_to_Str(dateOf(stamp)) + time.toString(" HH:mm:ss"));
    }

    const OdbcHandle& statement_;
    StoredFiles& files_;
    std::vector<Column> columns_;
    // Written by the driver at each block fetch.
    SQLULEN fetched_ = 0;
};

} // namespace

Rows readResult(const OdbcHandle& statement, StoredFiles& files)
{
    return ResultReader(statement, files).read();
}

} // namespace crm
