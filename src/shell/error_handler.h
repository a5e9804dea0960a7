#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

namespace crm {

/// The errors that `vl_errw` knows how to recover from, by their run-time numbers.
enum class ErrorNumber {
    Other = 0,
    FileInUse = 3,
    FileInUseByAnother = 108,
    RecordInUseByAnother = 109,
    PrinterNotReady = 125,
    CannotOpenFile = 1101,
    CannotLockFile = 1503,
    AccessDenied = 1705,
    IndexNotFound = 1707,
};

/// A failed operation, with its number and its message for the user.
class RunTimeError : public std::runtime_error {
public:
    RunTimeError(ErrorNumber number, const QString& message) : runtime_error(message.toStdString()), number_(number) {}

    ErrorNumber number() const { return number_; }

private:
    ErrorNumber number_;
};

/// Thrown to end the program at once, with no further message and no commit.
struct ProgramCancelled {};

/// Whether `retrying` consults `vl_errw`. An error that it does not know removes it for the rest of the run.
inline bool errorHandlerInstalled = true;

/// The global error handler. Returns when the failed operation should run again, after showing a busy file or a
/// printer that is not ready for two seconds; throws `ProgramCancelled` when the user gives up.
void vl_errw(ErrorNumber number, const QString& message);

/// Runs an operation on a local file or a printer, and again each time that `vl_errw` has dealt with its
/// `RunTimeError`. An error that cannot be recovered from is passed on.
void retrying(const std::function<void()>& operation);

/// An optional hook, told the text of each exception that `guarded` shows.
inline std::function<void(const QString&)> failureShown;

/// Runs an event handler so that no exception reaches the event loop: a failure is shown in a warning box, and
/// `ProgramCancelled` ends every event loop.
void guarded(const std::function<void()>& handler);

} // namespace crm
