/*
 * Decides what happens when an operation or an event handler throws. retrying runs an operation
 * until it succeeds, asking vl_errw after each RunTimeError; vl_errw returns for another attempt
 * or throws ProgramCancelled, which guarded turns into the end of the event loops. Once
 * errorHandlerInstalled is false, retrying passes errors straight on.
 */
#include "shell/error_handler.h"

#include "shell/keyboard.h"
#include "shell/language.h"
#include "shell/messages.h"

#include <QCoreApplication>

namespace crm {

namespace {

constexpr Translations printerQuestion = {
    "Impresora no esta lista. Reintentar/Abortar?", "Impressora nao pronta. Retentar/Abortar?",
    "La stampante non Š pronta. Riprova/Annulla?", "Printer not ready. Retry/Abort?"};

void offerToCancel(const QString& text, Qt::Key cancelKey)
{
    vl_rmsgw(text);
    const QList<int> keys = takePendingKeys(std::chrono::seconds(2));
    vl_rmsgw({});
    if (keys.contains(cancelKey))
        throw ProgramCancelled();
}

void showFailure(const QString& text)
{
    if (failureShown)
        failureShown(text);
    vl_errmw(text);
}

} // namespace

void vl_errw(ErrorNumber number, const QString& message)
{
    using enum ErrorNumber;
    switch (number) {
    case FileInUse:
    case FileInUseByAnother:
    case RecordInUseByAnother:
    case CannotOpenFile:
    case CannotLockFile:
    case AccessDenied:
        offerToCancel(message, Qt::Key_Escape);
        break;
    case PrinterNotReady:
        // The word for giving up starts with A in all four languages.
        offerToCancel(printerQuestion.in(vl_msgl), Qt::Key_A);
        break;
    case IndexNotFound:
        break;
    default:
        // This still returns, so retrying runs the operation once more and throws only if it fails
        // again.
        errorHandlerInstalled = false;
    }
}

void retrying(const std::function<void()>& operation)
{
    int silentRetriesLeft = 3;
    for (;;) {
        try {
            return operation();
        } catch (const RunTimeError& error) {
            // A missing index is retried three times without a message; the fourth failure is
            // thrown.
            if (!errorHandlerInstalled || (error.number() == ErrorNumber::IndexNotFound && silentRetriesLeft-- == 0))
                throw;
            vl_errw(error.number(), error.what());
        }
    }
}

void guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const ProgramCancelled&) {
        QCoreApplication::exit(EXIT_FAILURE);
    } catch (const std::exception& error) {
        showFailure(error.what());
    } catch (...) {
        showFailure("Error inesperado.");
    }
}

} // namespace crm
