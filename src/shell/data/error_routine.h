#pragma once

#include "shell/data/db_result.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>

namespace crm {

/// What follows a database call.
enum class NextStep { GoOn = 0, Repeat = 1, EndProgram = 2, Report = 3 };

/// The state of the last call: what follows it, its native code (-10000 when it gave none) and its error text.
inline NextStep vl_eop = NextStep::GoOn;
inline int vl_dbe = 0;
inline QString vl_dbt;

/// An optional hook, run after each call. It may change the three values above.
inline std::function<void()> vlcserh;

/// How long a locked call is repeated.
inline std::chrono::milliseconds lockPatience{10'000};

/// How to treat one call.
struct DbCall {
    OnFailure onFailure = OnFailure::Report;
    /// It writes or commits.
    bool writes = false;
    /// Classes that come back at once, silently: "UDK" duplicate, "ULCK" locked, "FNF" missing, "DAE" exists.
    QString mask;
};

/// The error routine: makes a call to the database library and deals with its failure.
///
/// Pending work is rolled back before any message, so that no lock is held while the user reads it.
DbResult vl_odbc_mrc(const std::function<void()>& call, const DbCall& options = {});

/// The "Error:" text of the last failure. Later calls that succeed leave it alone.
QString lastDbMessage();

/// One action of the user's, such as a key press or a menu choice; one in a modal screen nests in the action that
/// opened it.
///
/// A connection that the server has ended never ends the program. The error routine drops it and tells the user, once,
/// whatever the call's `OnFailure`; every further call of the action then fails at once and silently, so that nothing
/// of it is written. The next action connects again.
class UserAction {
public:
    UserAction();
    ~UserAction();
    UserAction(const UserAction&) = delete;
    UserAction& operator=(const UserAction&) = delete;

    /// Tells the action going on from every other, so that what failed in it can wait for the next; 0 outside any.
    static std::uint64_t current();

private:
    bool outerOutOfReach_;
    std::uint64_t outer_;
};

/// The connection has been lost during this action, and the user told: callers say nothing more of their failure.
bool databaseOutOfReach();

/// The fatal stop: closes the connection without a commit, shows the message and ends the program.
void vl_csabn(const QString& message);

/// Ends the process at once, with exit code 1. When it is replaced by something that returns, the failed call
/// returns too.
extern std::function<void()> endProgram;

} // namespace crm
