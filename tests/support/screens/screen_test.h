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
    void insertMany(const QString& table, const QString& columns, const QString& values, int count)
    {
        other.insertMany(table, columns, values, count);
    }

    User user;
};

using testing::ElementsAre;
using testing::IsEmpty;

} // namespace crm
