#pragma once

#include "shell/data/error_routine.h"
#include "support/other_user.h"
#include "support/printers.h"
#include "support/scratch_database.h"

#include <gmock/gmock.h>

namespace crm {

/// Gives each test a new, empty database behind the program's connection, and a second user on it.
///
///     using Sectors = DatabaseTest;
///     INSTANTIATE_TEST_SUITE_P(, Sectors, bothEngines(), engineName);
///     TEST_P(Sectors, ...)
class DatabaseTest : public testing::TestWithParam<Engine> {
protected:
    DatabaseTest();
    ~DatabaseTest() override;

    /// How often a fatal stop has ended the program since the last call. One that no test asks about fails it.
    int fatalStops() { return std::exchange(fatalStops_, 0); }

    /// In tests that end the program's connection between two statements, as if within one burst: a connection left
    /// idle would be checked and made again before the second, and nothing would be lost.
    static void neverCheckIdleConnections();

    ScratchDatabase database{GetParam()};
    OtherUser other;
    /// The text of each statement that the program has run, as SQL Server would get it.
    QStringList statementsSent;

private:
    int fatalStops_ = 0;
    std::function<void()> endProgram_;
    /// The whole test, in which the actions of a `User` nest. A connection lost outside them is forgotten at its end.
    UserAction test_;
};

inline auto bothEngines()
{
    return testing::Values(Engine::SQLite, Engine::PostgreSQL);
}

std::string engineName(const testing::TestParamInfo<Engine>& info);

} // namespace crm
