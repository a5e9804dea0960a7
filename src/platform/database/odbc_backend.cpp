/*
 * Builds an ODBC connection text from the options, connects with it and runs transactions on that
 * connection. The constructor does the work in a fixed order: collect passwords, set the login
 * timeout, connect, learn the product, set the lock timeout. What it learns goes into context_,
 * which the connection and its statements share by reference for their diagnostics and for choices
 * that depend on the product. Prepared statements refer to the connection, the context and the
 * file store, so they must be gone before the backend is.
 */
#include "platform/database/odbc_backend.h"

#include "platform/database/keep_alive.h"
#include "platform/database/odbc_statement.h"

#include <QRegularExpression>

#include <array>

namespace crm {

namespace {

constexpr int loginTimeoutSeconds = 10;

QStringList passwordsIn(const QString& connectionData)
{
    // The branch reset (?| puts the value into group 1 whether it stands in braces or runs to the
    // next semicolon.
    static const QRegularExpression password(R"((?:PWD|PASSWORD)\s*=\s*(?|\{((?:[^}]|\}\})+)\}|([^;]+)))",
                                             QRegularExpression::CaseInsensitiveOption);
    // A password is kept both as written and with its braces unescaped, because a driver may
    // repeat either: {a}}b} yields a}}b and a}b.
    QStringList passwords;
    for (const QRegularExpressionMatch& match : password.globalMatch(connectionData))
        passwords << match.captured(1).trimmed() << match.captured(1).trimmed().replace("}}", "}");
    // An empty entry would match between the characters of a message when firstDiagnostic replaces
    // it.
    passwords.removeAll("");
    return passwords;
}

QString entry(const QString& key, QString value)
{
    // Braces let a value contain semicolons, and a closing brace inside is doubled: PWD with a;b}c
    // becomes PWD={a;b}}c};. An empty value leaves the entry out.
    return value.isEmpty() ? QString() : key + "={" + value.replace("}", "}}") + "};";
}

QString connectionText(const ConnectionOptions& options)
{
    // Strips leading semicolons and all but one at the end, so ;;A=1;;; becomes A=1;.
    static const QRegularExpression emptyEntries("^;+|(?<=;);+$");
    static const QRegularExpression source(R"((^|;)\s*(DSN|FILEDSN|DRIVER)\s*=)",
                                           QRegularExpression::CaseInsensitiveOption);
    const QString text = entry("DSN", options.dataSource) + entry("FILEDSN", options.fileDataSource) +
                         entry("UID", options.user) + entry("PWD", options.password) +
                         QString(options.connectionData).remove(emptyEntries);
    // The configured driver is used only when the text names no source of its own. It must be in
    // place before withKeepAlives runs, which knows the driver by this entry.
    return withKeepAlives(text.contains(source) ? text : entry("DRIVER", options.driver) + text);
}

Product productNamed(const QString& name)
{
    static const std::pair<const char*, Product> products[] = {
        {"SQL Server", Product::SqlServer},
        {"PostgreSQL", Product::PostgreSql},
        {"Oracle", Product::Oracle},
        {"DB2/400", Product::Db2400},
        {"DB2", Product::Db2},
        {"Informix", Product::Informix},
        {"MySQL", Product::MySql},
    };
    // The first match wins, so DB2/400 has to stand before DB2, which is part of it.
    for (const auto& [part, product] : products) {
        if (name.contains(part, Qt::CaseInsensitive))
            return product;
    }
    return Product::Unknown;
}

/// The cheapest statement that the server must answer; none for a product on which no statement is known to pass.
QString pingStatement(Product product)
{
    const bool bareSelect = product == Product::SqlServer || product == Product::PostgreSql;
    return bareSelect ? "SELECT 1" : QString();
}

/// An ODBC 3 environment.
struct Environment : OdbcHandle {
    explicit Environment(const OdbcContext& context) : OdbcHandle(SQL_HANDLE_ENV, nullptr, context)
    {
        // An environment needs its version before a connection can be allocated on it, so this
        // happens before link_ is constructed.
        check(SQLSetEnvAttr(get(), SQL_ATTR_ODBC_VERSION, attribute(SQL_OV_ODBC3), 0));
    }
};

/// A connection handle that disconnects when it goes, without a commit.
struct Link : OdbcHandle {
    using OdbcHandle::OdbcHandle;
    ~Link()
    {
        // SQLDisconnect refuses while a transaction is open, hence the rollback first. Results are
        // ignored, since a destructor has nobody to tell; the base class then frees the handle.
        SQLEndTran(SQL_HANDLE_DBC, get(), SQL_ROLLBACK);
        SQLDisconnect(get());
    }
};

class OdbcBackend final : public Backend {
public:
    OdbcBackend(const ConnectionOptions& options, StoredFiles& files)
        : context_{.passwords = passwordsIn(connectionText(options))}, files_(files)
    {
        set(SQL_ATTR_LOGIN_TIMEOUT, loginTimeoutSeconds);
        // The login timeout counts only when set before this call. The text is a temporary that
        // lives until the call returns, as the pointer from wide needs.
        link_.check(SQLDriverConnectW(link_.get(), nullptr, wide(connectionText(options)), SQL_NTS, nullptr, 0, nullptr,
                                      static_cast<SQLUSMALLINT>(options.prompt)));
        // From here on, the handles that hold context_ report this product too; an error before
        // this point carries Unknown.
        context_.product = dialect_.product = productNamed(productName());
        set(SQL_ATTR_TXN_ISOLATION, SQL_TXN_READ_COMMITTED);
        // Both servers read the bare number as milliseconds.
        if (context_.product == Product::SqlServer)
            execute(QString("SET LOCK_TIMEOUT %1").arg(lockTimeout.count()));
        if (context_.product == Product::PostgreSql)
            execute(QString("SET lock_timeout = %1").arg(lockTimeout.count()));
    }

    const Dialect& dialect() const override { return dialect_; }

    /// The limit is already part of the text.
    std::unique_ptr<PreparedStatement> prepare(const QString& sql, int) override
    {
        return std::make_unique<OdbcStatement>(link_, context_, files_, sql);
    }

    // ODBC has no call to begin: with auto-commit off, the next statement opens the transaction.
    void begin() override { set(SQL_ATTR_AUTOCOMMIT, SQL_AUTOCOMMIT_OFF); }
    void commit() override { end(SQL_COMMIT); }
    void rollback() override { end(SQL_ROLLBACK); }

    /// The driver's own check of a dead connection only knows what it has already met, so the server must answer.
    void ping() override
    {
        if (const QString statement = pingStatement(context_.product); !statement.isEmpty())
            execute(statement);
    }

private:
    void set(SQLINTEGER name, SQLULEN value)
    {
        link_.check(SQLSetConnectAttrW(link_.get(), name, attribute(value), 0));
    }

    /// Plain reads run in auto-commit mode, so that they leave no transaction open at the server.
    void end(SQLSMALLINT completion)
    {
        // The transaction must end before auto-commit returns, because switching it on would
        // commit what is still open, even in a rollback. When ending fails, check throws and
        // auto-commit stays off.
        link_.check(SQLEndTran(SQL_HANDLE_DBC, link_.get(), completion));
        set(SQL_ATTR_AUTOCOMMIT, SQL_AUTOCOMMIT_ON);
    }

    /// Not prepared: on SQL Server a setting made in a prepared statement ends with it.
    void execute(const QString& sql)
    {
        // The handle is freed on return, which also discards the row that a ping selects.
        const OdbcHandle statement(SQL_HANDLE_STMT, &link_, context_);
        statement.check(SQLExecDirectW(statement.get(), wide(sql), SQL_NTS));
    }

    QString productName() const
    {
        // The size is given in bytes and leaves out the last unit: 254 of 256, so the zero at the
        // end always stops fromUtf16.
        std::array<char16_t, 128> name{};
        if (!SQL_SUCCEEDED(SQLGetInfoW(link_.get(), SQL_DBMS_NAME, name.data(), sizeof name - 2, nullptr)))
            throw DatabaseError({.message = "Could not get DBMS information."});
        return QString::fromUtf16(name.data());
    }

    // The order matters: the handles keep a reference to context_, and destruction in reverse
    // disconnects link_ before the environment is freed.
    OdbcContext context_;
    Environment environment_{context_};
    Link link_{SQL_HANDLE_DBC, &environment_, context_};
    StoredFiles& files_;
    Dialect dialect_;
};

} // namespace

std::unique_ptr<Backend> openOdbc(const ConnectionOptions& options, StoredFiles& files)
{
    return std::make_unique<OdbcBackend>(options, files);
}

} // namespace crm
