/*
 * Keeps the data in a local SQLite file, which openSqlite creates from the table script when it is
 * missing. The backend opens one connection, gives it the program's own text comparison and LIKE,
 * and notes which columns hold text. Statements prepared on it bind values, step through the
 * result and convert each cell by its declared type together with what is actually stored. Errors
 * from SQLite pass through Database::check, which throws them with the file's path. Statements
 * refer to the connection and the file store, so the backend must outlive them.
 */
#include "platform/database/sqlite_backend.h"

#include "platform/database/collation.h"
#include "platform/database/stored_files.h"
#include "platform/database/value_text.h"

#include <QScopeGuard>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <sqlite3.h>

#include <cmath>

namespace crm {

namespace {

constexpr const char* tablesScript =
#include "sqlite_tables.inc"
    ;

[[noreturn]] void fail(int code, const QString& reason, const QString& file)
{
    const QString message = QString("%1 (%2)").arg(reason, QDir::toNativeSeparators(file));
    throw DatabaseError({.product = Product::Sqlite, .nativeCode = code, .message = message});
}

/// UTF-8 text without its trailing blanks, decoded on the stack: a sort compares each name many times.
class Decoded {
public:
    // A UTF-8 text never has more UTF-16 units than bytes (ñ takes two bytes and one unit), so
    // `size` units are enough room.
    Decoded(const void* utf8, int size) : characters_(size)
    {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        end_ = decoder.appendToBuffer(characters_.data(), {static_cast<const char*>(utf8), size});
        // Only plain blanks go, so "Ana" and "Ana  " compare as equal.
        while (end_ > characters_.data() && end_[-1] == u' ')
            --end_;
    }

    // The view points into this object, so it must not be kept longer than the object lives.
    QStringView view() const { return {characters_.data(), end_}; }

private:
    // Up to 160 units stay on the stack; a longer text takes heap memory.
    QVarLengthArray<QChar, 160> characters_;
    // Points into characters_ of this same object, so a Decoded is used where it is built and not
    // copied.
    const QChar* end_;
};

int collate(void*, int leftSize, const void* left, int rightSize, const void* right)
{
    // Neighbours in a sort mostly begin alike, and whole characters that are the same decide nothing.
    const auto* one = static_cast<const uchar*>(left);
    const auto* other = static_cast<const uchar*>(right);
    // Counts the common bytes up to the last ASCII one, so the cut never falls inside a character.
    // Muñoz and Muñiz share four bytes, but the last two are the ñ, so `same` is 2 and ñoz is
    // compared with ñiz.
    int same = 0;
    for (int i = 0; i < std::min(leftSize, rightSize) && one[i] == other[i]; ++i)
        same = one[i] < 0x80 ? i + 1 : same;
    return compareText(Decoded(one + same, leftSize - same).view(), Decoded(other + same, rightSize - same).view());
}

// SQLite calls this for `text LIKE pattern` with the pattern first. If either is NULL no result is
// set, and SQLite then yields NULL.
void like(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const unsigned char* pattern = sqlite3_value_text(arguments[0]);
    const unsigned char* text = sqlite3_value_text(arguments[1]);
    if (pattern && text) {
        // The sizes are asked for after sqlite3_value_text, so that they count the bytes of the
        // UTF-8 form.
        sqlite3_result_int(context, matchesPattern(Decoded(text, sqlite3_value_bytes(arguments[1])).view(),
                                                   Decoded(pattern, sqlite3_value_bytes(arguments[0])).view()));
    }
}

/// An open database file.
class Database {
public:
    Database(QString file, int flags) : file_(std::move(file))
    {
        sqlite3* handle = nullptr;
        // Without SQLite's own mutexes, a connection may be used by only one thread at a time.
        const int code = sqlite3_open_v2(file_.toUtf8().constData(), &handle, flags | SQLITE_OPEN_NOMUTEX, nullptr);
        // SQLite usually returns a handle even when opening fails. It is taken over before the
        // check, which reads the message from it and whose exception then closes it.
        handle_.reset(handle);
        check(code);
    }

    sqlite3* handle() const { return handle_.get(); }

    // SQLITE_ROW counts as a failure here, so step deals with it before calling.
    void check(int code) const
    {
        if (code == SQLITE_OK || code == SQLITE_DONE)
            return;
        QString reason = sqlite3_errmsg(handle());
        // SQLite's text for this one does not tell a full disk from a broken one.
        if (code == SQLITE_IOERR)
            reason += ": " + qt_error_string(sqlite3_system_errno(handle()));
        // The result code itself is the general one; the extended code tells the cases apart in
        // the diagnostic.
        fail(sqlite3_extended_errcode(handle()), reason, file_);
    }

    void execute(const char* sql) const { check(sqlite3_exec(handle(), sql, nullptr, nullptr, nullptr)); }

private:
    QString file_;
    // sqlite3_close_v2 puts off the real closing until the last statement is finalized.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_{nullptr, sqlite3_close_v2};
};

/// What a column holds by its declaration, or `Null` when each value must tell.
Value::Type declaredType(const QByteArray& declaration)
{
    // An expression has no declared type, and the null that SQLite returns for it ends up as
    // `Null`.
    const QByteArray type = declaration.toUpper();
    if (type.startsWith("DECIMAL") || type.startsWith("NUMERIC"))
        return Value::Type::Amount;
    // DATE must match in full, for DATETIME begins with it too.
    if (type.startsWith("DATE"))
        return type == "DATE" ? Value::Type::Date : Value::Type::DateTime;
    return Value::Type::Null;
}

class SqliteStatement final : public PreparedStatement {
public:
    // A limit of 0 means no limit. The column types are looked up once, since they serve every
    // run.
    SqliteStatement(const Database& database, StoredFiles& files, const QString& sql, int limit)
        : database_(database), files_(files), limit_(limit)
    {
        sqlite3_stmt* handle = nullptr;
        database_.check(sqlite3_prepare_v2(database_.handle(), sql.toUtf8().constData(), -1, &handle, nullptr));
        handle_.reset(handle);
        for (int column = 0; column < sqlite3_column_count(handle); ++column)
            types_.push_back(declaredType(sqlite3_column_decltype(handle, column)));
    }

    Rows run(const Values& parameters) override
    {
        // Resetting matters also after success: when the limit ends the loop early, the statement
        // would otherwise stay active and hold its read lock.
        const auto close = qScopeGuard([this] {
            sqlite3_reset(handle());
            sqlite3_clear_bindings(handle());
        });
        // SQLite would treat a marker without a value as NULL and say nothing. The statement's
        // text takes the place of the path in this message.
        if (std::ssize(parameters) != sqlite3_bind_parameter_count(handle()))
            fail(SQLITE_RANGE, "wrong number of parameters", sqlite3_sql(handle()));
        for (int marker = 0; const Value& parameter : parameters)
            database_.check(bind(++marker, parameter));

        Rows rows;
        // The limit is tested before stepping, so no row is computed only to be thrown away. An
        // insert or update does its work in the first step and yields no rows.
        while ((limit_ == 0 || std::ssize(rows) < limit_) && step())
            rows.push_back(currentRow());
        return rows;
    }

private:
    sqlite3_stmt* handle() const { return handle_.get(); }

    bool step()
    {
        const int code = sqlite3_step(handle());
        if (code != SQLITE_ROW)
            database_.check(code);
        return code == SQLITE_ROW;
    }

    int bind(int marker, const Value& value)
    {
        switch (value.type()) {
        case Value::Type::Integer:
            return sqlite3_bind_int64(handle(), marker, value.toInteger());
        case Value::Type::Amount:
            // Amounts are stored as units, not cents: 1234 cents become 12.34, and read turns them
            // back.
            return sqlite3_bind_double(handle(), marker, static_cast<double>(value.toMoney().cents) / 100);
        case Value::Type::Text:
            return bindText(marker, value.toText());
        case Value::Type::Date:
            return bindText(marker, vl_date_to_Str(value.toDate()));
        case Value::Type::DateTime:
            return bindText(marker, vl_datetime_to_Str(value.toDateTime()));
        case Value::Type::File:
            // A blank file name leaves the switch and is bound as NULL.
            if (value.toText().trimmed().isEmpty())
                break;
            return bindContent(marker, contentOf({value.toText()}));
        case Value::Type::Null:
            break;
        }
        return sqlite3_bind_null(handle(), marker);
    }

    int bindText(int marker, const QString& text)
    {
        const QByteArray utf8 = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy, which it needs because utf8 is gone
        // before the statement runs.
        return sqlite3_bind_text64(handle(), marker, utf8.constData(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }

    int bindContent(int marker, const QByteArray& content)
    {
        // An empty QByteArray still has a non-null pointer, so an empty file is stored as a blob
        // of no bytes and not as NULL.
        return sqlite3_bind_blob64(handle(), marker, content.constData(), content.size(), SQLITE_TRANSIENT);
    }

    Values currentRow()
    {
        Values row;
        row.reserve(types_.size());
        for (int column = 0; column < std::ssize(types_); ++column)
            row.push_back(read(sqlite3_column_value(handle(), column), types_[column]));
        return row;
    }

    Value read(sqlite3_value* cell, Value::Type declared)
    {
        const int stored = sqlite3_value_type(cell);
        if (stored == SQLITE_NULL)
            return {};
        // The declaration is tested before the stored type because SQLite keeps a whole number in
        // a DECIMAL column as an integer: 12.00 is stored as 12 and must become 1200 cents, not
        // the integer 12.
        if (declared == Value::Type::Amount || stored == SQLITE_FLOAT)
            return Money{std::llround(sqlite3_value_double(cell) * 100)};
        if (stored == SQLITE_INTEGER)
            return qint64{sqlite3_value_int64(cell)};

        // For a text this gives its bytes as they are stored, without a conversion. The size is
        // asked for afterwards, so it belongs to this form.
        const auto* bytes = static_cast<const char*>(sqlite3_value_blob(cell));
        const int size = sqlite3_value_bytes(cell);
        // The blob is wrapped without a copy, and SQLite may free it at the next step, so handOut
        // must finish with it before returning.
        if (stored == SQLITE_BLOB)
            return files_.handOut(QByteArray::fromRawData(bytes, size));
        const Decoded decoded(bytes, size);
        const QStringView text = decoded.view();
        if (declared == Value::Type::Date)
            return vl_str_to_date(text);
        if (declared == Value::Type::DateTime)
            return vl_str_to_datetime(text);
        return columnText(text);
    }

    const Database& database_;
    StoredFiles& files_;
    int limit_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_{nullptr, sqlite3_finalize};
    std::vector<Value::Type> types_;
};

class SqliteBackend final : public Backend {
public:
    // Opened without SQLITE_OPEN_CREATE, so a file that has vanished since the check is an error
    // and not a new, empty database.
    SqliteBackend(const QString& file, StoredFiles& files) : database_(file, SQLITE_OPEN_READWRITE), files_(files)
    {
        sqlite3* handle = database_.handle();
        // A statement that meets a lock retries for this many milliseconds before it fails as
        // busy.
        database_.check(sqlite3_busy_timeout(handle, lockTimeout.count()));
        // Collations and functions belong to the connection, not to the file, so they are
        // registered at each opening. The `like` with two arguments replaces the built-in one
        // except where the SQL adds ESCAPE.
        database_.check(sqlite3_create_collation(handle, sqliteCollation, SQLITE_UTF8, nullptr, collate));
        database_.check(sqlite3_create_function(handle, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, like,
                                                nullptr, nullptr));
        // A commit is on the disk before it returns.
        database_.execute("PRAGMA synchronous = EXTRA");
        readTextColumns();
    }

    const Dialect& dialect() const override { return dialect_; }

    std::unique_ptr<PreparedStatement> prepare(const QString& sql, int limit) override
    {
        return std::make_unique<SqliteStatement>(database_, files_, sql, limit);
    }

    // Takes the write lock at once. A transaction that began by reading could be refused the lock
    // halfway, when waiting no longer helps.
    void begin() override { database_.execute("BEGIN IMMEDIATE"); }
    void commit() override { database_.execute("COMMIT"); }

    void rollback() override
    {
        // After some failures, such as a full disk, SQLite has rolled back by itself.
        if (!sqlite3_get_autocommit(database_.handle()))
            database_.execute("ROLLBACK");
    }

    /// The file is opened by this process: there is no server that could have gone.
    void ping() override {}

private:
    void readTextColumns()
    {
        // Columns are gathered by lower-case name alone, so a name used in several tables makes
        // one entry.
        const QString query = "SELECT lower(c.name) FROM sqlite_schema t, pragma_table_info(t.name) c "
                              "WHERE t.type = 'table' AND (c.type LIKE '%CHAR%' OR c.type LIKE 'TEXT')";
        for (const Values& row : SqliteStatement(database_, files_, query, 0).run({}))
            dialect_.textColumns.insert(row[0].toText());
    }

    // Declared before the other members, so the connection is open before readTextColumns runs its
    // query.
    Database database_;
    StoredFiles& files_;
    Dialect dialect_{.product = Product::Sqlite};
};

/// Builds the file aside and then moves it in, so that nobody ever finds half a database.
void create(const QFileInfo& file)
{
    QDir().mkpath(file.absolutePath());
    // The directory lies beside the target, hence on the same volume, where a rename moves the
    // finished file in one step. It is deleted on return, along with a draft that was not moved.
    const QTemporaryDir aside(file.absoluteFilePath() + "-XXXXXX");
    if (!aside.isValid())
        fail(SQLITE_CANTOPEN, "cannot create the database: " + aside.errorString(), file.absoluteFilePath());

    const QString draft = aside.filePath("draft");
    // The temporary connection closes at the end of this statement, before the rename, which
    // Windows would refuse for an open file. If the script fails, the exception leaves the target
    // untouched.
    Database(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE).execute(tablesScript);
    // This fails when another user has just created the file, and then theirs serves.
    QFile::rename(draft, file.absoluteFilePath());
}

QString defaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/CRM_Talvenor/crm_talvenor.db";
}

} // namespace

// Sorts out the state of the file before SQLite sees it. An existing file of 0 bytes is refused,
// because SQLite would take it for a new database without tables. A read-only file is refused too,
// because SQLite would open it for reading and fail only at the first write.
std::unique_ptr<Backend> openSqlite(const QString& file, StoredFiles& files)
{
    const QFileInfo info(file.isEmpty() ? defaultFile() : file);
    const QString path = info.absoluteFilePath();
    if (!info.exists())
        create(info);
    else if (!info.isFile() || info.size() == 0)
        fail(SQLITE_NOTADB, sqlite3_errstr(SQLITE_NOTADB), path);
    else if (!info.isWritable())
        fail(SQLITE_READONLY, "the database file is read-only", path);
    // The path is absolute, so a later change of the working directory does not affect it.
    return std::make_unique<SqliteBackend>(path, files);
}

} // namespace crm
