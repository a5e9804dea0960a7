#pragma once

#include "platform/database/connection_options.h"

#include <QTemporaryDir>

namespace crm {

enum class Engine { SQLite, PostgreSQL };

/// A new database with the program's tables, which goes with this object. PostgreSQL needs the cluster of
/// scripts/with-postgres, and throws without it.
class ScratchDatabase {
public:
    explicit ScratchDatabase(Engine engine);
    ~ScratchDatabase();

    const ConnectionOptions& options() const { return options_; }

private:
    QTemporaryDir folder_;
    QString nameOnServer_;
    ConnectionOptions options_;
};

} // namespace crm
