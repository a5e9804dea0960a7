#include "shell/data/error_routine.h"

#include "shell/data/default_connection.h"
#include "shell/data/error_maps.h"
#include "shell/messages.h"

#include <QDeadlineTimer>
#include <QScopedValueRollback>

#include <cstdlib>
#include <thread>

namespace crm {

std::function<void()> endProgram = [] { std::_Exit(EXIT_FAILURE); };

namespace {

constexpr int noNativeCode = -10000;
constexpr std::chrono::milliseconds pauseBetweenTries{100};

QString lastMessage;
/// While the fatal message is on show, timers and repaints must not reach the database again.
bool ending = false;
/// The connection was lost during the current action.
bool outOfReach = false;
std::uint64_t actionsBegun = 0;
std::uint64_t currentAction = 0;

QString vl_bld_errstr(const QString& message, const QString& state)
{
    return message + " SQLState:" + state;
}

/// The driver's words without its layout: psqlODBC and libpq indent lines with tabs, and join two of their messages
/// with a line that holds only ";".
QString plain(const QString& text)
{
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        const QString words = line.trimmed().replace(u'\t', u' ');
        if (!words.isEmpty() && words != u";")
            lines.append(words);
    }
    return lines.join(u'\n');
}

void record(const Diagnostic& failure)
{
    const bool hasCode = failure.nativeCode != 0;
    const QString message = plain(failure.message);
    vl_dbe = hasCode ? failure.nativeCode : noNativeCode;
    vl_dbt = hasCode ? message : vl_bld_errstr(message, failure.state);
    if (!hasCode && (message + failure.state).trimmed().isEmpty())
        lastMessage = QString("An error has ocurred. There is no information to display.(%1%2)").arg(0, 10).arg(-1, 10);
    else
        lastMessage = QString(R"(Error:%1. The text for the message is: "%2")").arg(vl_dbe, 5).arg(vl_dbt.trimmed());
}

/// The message says so in plain words when the driver's text does not, as it may only tell what failed.
void sayLost()
{
    constexpr QLatin1StringView lost("The connection has been lost");
    if (!lastMessage.contains(lost, Qt::CaseInsensitive))
        lastMessage += "\n" + lost + ".";
}

bool isMasked(DbResult result, const QString& mask)
{
    switch (result) {
    case DbResult::Locked:
        return mask.contains("ULCK");
    case DbResult::Missing:
        return mask.contains("FNF");
    case DbResult::Exists:
    case DbResult::ExistsInDb2:
        return mask.contains("DAE");
    default:
        return false;
    }
}

/// Results that the caller expects and deals with itself.
bool isAnswer(DbResult result, const DbCall& options)
{
    const bool waits = options.onFailure == OnFailure::Report || options.onFailure == OnFailure::WaitAndReturn;
    return result == DbResult::Done || result == DbResult::Duplicate || result == DbResult::NotFound ||
           (result == DbResult::Locked && !waits) || isMasked(result, options.mask);
}

NextStep stepAfter(const ErrorClass& error, bool lost, const DbCall& options)
{
    if (isAnswer(error.result, options))
        return NextStep::GoOn;
    if (lost)
        return NextStep::Report;
    if (options.onFailure == OnFailure::Return)
        return NextStep::GoOn;
    if (options.onFailure == OnFailure::WaitAndReturn)
        return error.result == DbResult::Locked ? NextStep::Repeat : NextStep::GoOn;
    if (error.endsProgram)
        return NextStep::EndProgram;
    return error.result == DbResult::Locked ? NextStep::Repeat : NextStep::Report;
}

/// A connection that the server has ended is closed, so that the next action opens a new one. A first connect that
/// fails is no loss: nothing has been typed yet that the program could keep.
bool isLoss(const Diagnostic& failure, bool wasConnected)
{
    return isConnectionLost(failure) && (wasConnected || connectionWasLost());
}

struct Attempt {
    DbResult result = DbResult::Done;
    bool lost = false; ///< The connection has been lost.
};

Attempt tryOnce(const std::function<void()>& call, const DbCall& options)
{
    ErrorClass error{DbResult::Done, false};
    bool lost = false;
    vl_dbe = 0;
    vl_dbt.clear();
    const bool wasConnected = vlconnected();
    try {
        call();
    } catch (const DatabaseError& failure) {
        record(failure.diagnostic());
        error = classify(failure.diagnostic());
        lost = isLoss(failure.diagnostic(), wasConnected);
        if (lost) {
            dropLostConnection();
            sayLost();
        }
    }
    vl_eop = stepAfter(error, lost, options);
    if (vlcserh)
        vlcserh();
    return {error.result, lost};
}

} // namespace

DbResult vl_odbc_mrc(const std::function<void()>& call, const DbCall& options)
{
    if (ending || outOfReach || (options.writes && transactionAbandoned()))
        return DbResult::Failed;

    const QDeadlineTimer patience(lockPatience);
    Attempt attempt = tryOnce(call, options);
    while (vl_eop == NextStep::Repeat && !patience.hasExpired()) {
        std::this_thread::sleep_for(pauseBetweenTries);
        attempt = tryOnce(call, options);
    }

    if (!isAnswer(attempt.result, options) && (options.writes || inTransaction()))
        abandonTransaction();
    const NextStep step = std::exchange(vl_eop, NextStep::GoOn);
    // Set before the message, whose box lets timers and repaints run.
    outOfReach = attempt.lost;
    if (step == NextStep::EndProgram)
        vl_csabn(lastDbMessage());
    else if (step != NextStep::GoOn && (attempt.lost || options.onFailure != OnFailure::WaitAndReturn))
        warnAndGoOn(lastDbMessage());
    return attempt.result;
}

QString lastDbMessage()
{
    return lastMessage;
}

UserAction::UserAction()
    : outerOutOfReach_(std::exchange(outOfReach, false)), outer_(std::exchange(currentAction, ++actionsBegun))
{
}

UserAction::~UserAction()
{
    outOfReach = outerOutOfReach_;
    currentAction = outer_;
}

std::uint64_t UserAction::current()
{
    return currentAction;
}

bool databaseOutOfReach()
{
    return outOfReach;
}

void vl_csabn(const QString& message)
{
    const QScopedValueRollback guard(ending, true);
    vl_csend();
    if (!message.isEmpty())
        vl_errmw(message + " Aborting.");
    endProgram();
}

} // namespace crm
