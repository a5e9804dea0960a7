#pragma once

#include <QString>

#include <stdexcept>

namespace crm {

/// The database product on the other side of a connection.
enum class Product {
    Unknown = 0,
    SqlServer = 1,
    Oracle = 2,
    Db2 = 3,
    Db2400 = 4,
    Informix = 5,
    PostgreSql = 7,
    MySql = 8,
    Sqlite = 9,
};

/// The first diagnostic of a failed database call.
struct Diagnostic {
    Product product = Product::Unknown;
    int nativeCode = 0;
    /// The five-character SQLSTATE.
    QString state = "HY000";
    QString message;
    /// The connection is of no further use, whatever the state says.
    bool connectionLost = false;
};

/// What the database library throws.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(Diagnostic diagnostic)
        : runtime_error(diagnostic.message.toStdString()), diagnostic_(std::move(diagnostic))
    {
    }

    const Diagnostic& diagnostic() const { return diagnostic_; }

private:
    Diagnostic diagnostic_;
};

} // namespace crm
