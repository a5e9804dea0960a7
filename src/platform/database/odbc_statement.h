#pragma once

#include "platform/database/backend.h"
#include "platform/database/odbc_handle.h"
#include "platform/database/stored_files.h"

namespace crm {

/// A statement prepared through ODBC, and how each type of value is bound.
class OdbcStatement final : public PreparedStatement {
public:
    OdbcStatement(const OdbcHandle& connection, const OdbcContext& context, StoredFiles& files, const QString& sql);

    Rows run(const Values& parameters) override;

private:
    /// A parameter as the driver reads it while the statement runs.
    struct Parameter {
        SQLSMALLINT hostType = SQL_C_CHAR;
        SQLSMALLINT sqlType = SQL_VARCHAR;
        SQLULEN size = 1;
        SQLSMALLINT decimals = 0;
        QByteArray bytes;
        bool isNull = false;
        SQLLEN indicator = 0;
    };

    Parameter parameterFor(SQLUSMALLINT marker, const Value& value) const;
    Parameter dateParameter(SQLUSMALLINT marker, QString text) const;
    bool takesDateTime(SQLUSMALLINT marker) const;

    OdbcHandle handle_;
    StoredFiles& files_;
};

} // namespace crm
