#pragma once

#include "support/database_fixture.h"
#include "support/screens/user.h"

namespace crm {

/// A user in front of the main window, an empty database, and `other`, a second user on that database.
///
///     using Sectors = ScreenTest;
///     INSTANTIATE_TEST_SUITE_P(, Sectors, bothEngines(), engineName);
class ScreenTest : public DatabaseTest {
protected:
    /// Inserts rows 1 to `count`. In `values`, "n" is the row's number.
    void insertMany(const QString& table, const QString& columns, const QString& values, int count)
    {
        other.run(QString("INSERT INTO [%1] (%2) WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM "
                          "numbers WHERE n < %3) SELECT %4 FROM numbers")
                      .arg(table, columns, QString::number(count), values));
    }

    User user;
};

using testing::ElementsAre;
using testing::IsEmpty;

} // namespace crm
