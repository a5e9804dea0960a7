#pragma once

#include "platform/database/connection_options.h"

namespace crm {

/// A named connection as an object; "Default" is the only one declared. It reports through `errcode` and never stops
/// the program. A changed property takes effect at the next connect.
class VlDbConnection {
public:
    template <class Type>
    using Property = Type ConnectionOptions::*;

    static constexpr auto OdbcDatasourceName = &ConnectionOptions::dataSource;
    static constexpr auto OdbcFileDatasourceName = &ConnectionOptions::fileDataSource;
    static constexpr auto OdbcDriverName = &ConnectionOptions::driver;
    static constexpr auto UserName = &ConnectionOptions::user;
    static constexpr auto UserPassword = &ConnectionOptions::password;
    static constexpr auto ConnectionData = &ConnectionOptions::connectionData;
    static constexpr auto ShowPrompt = &ConnectionOptions::prompt;

    /// Attaches to the connection of that name, and opens it when need be.
    void InitDbConn(const QString& name);
    bool TestAttached();
    /// 0, or the code of the failure.
    int Connect();
    int Disconnect();

    /// Empty when not attached.
    QString DatastoreName() const { return name_; }
    QString ErrDescription() const;

    template <class Type>
    Type get(Property<Type> property)
    {
        return TestAttached() ? options().*property : Type();
    }

    template <class Type>
    void set(Property<Type> property, const std::type_identity_t<Type>& value)
    {
        if (TestAttached())
            options().*property = value;
    }

    int errcode = 0;

    /// Kept for whoever sets them; they have no effect.
    QString jdbcdrivername;
    QString customjdbcurl;
    int usecustomjdbcurl = 0;
    int connectionmethod = 0;

private:
    static ConnectionOptions& options();

    QString name_;
};

VlDbConnection GetDataStore(const QString& name);

} // namespace crm
