#pragma once

#include <QString>

#include <chrono>

namespace crm {

/// Where a database is and how to reach it.
struct ConnectionOptions {
    enum class Engine { Sqlite, Odbc };

    Engine engine = Engine::Sqlite;
    /// SQLite: the database file, created when missing. Empty means the one in the user's data folder.
    QString file;
    /// ODBC: the driver's name. It is not used when the connection data names a data source.
    QString driver = "sql server";
    /// ODBC: the rest of the connection text.
    QString connectionData = ";SERVER=(local);DATABASE=CRM_Talvenor;trusted_connection=yes;;";
    /// ODBC: further parts of the connection text, each left out when empty.
    QString dataSource;
    QString fileDataSource;
    QString user;
    QString password;
    /// ODBC: the driver's completion mode; 3 lets it ask only for required data that is missing.
    int prompt = 3;
    /// A connection that has been unused for longer is checked before its next statement outside a transaction, and
    /// made again if it has died meanwhile. Pools check after about as long: a burst of statements pays nothing.
    std::chrono::milliseconds checkAfterIdle{500};
};

} // namespace crm
