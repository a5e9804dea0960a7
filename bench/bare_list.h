#pragma once

#include "platform/database/connection_options.h"

#include <QProcess>

namespace crm {

/// The bare Qt program of bare/list.cpp, connected to a database.
class BareList {
public:
    explicit BareList(const ConnectionOptions& database);
    ~BareList();

    /// Has it carry out a command. The result is the milliseconds that it took by its own watch.
    double run(const QStringList& command);

private:
    QProcess process_;
};

} // namespace crm
