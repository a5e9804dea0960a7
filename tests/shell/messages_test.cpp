/*
 * Drives status messages, questions, loop cancelling and error retries against a real window with
 * keyboard input. The fixture installs callbacks for the program's title and status line, shows a
 * text box and waits until it is active. Keys are posted to the window's event queue before the
 * tested call, so that they wait there as if typed while the program was busy. Dialogs are
 * answered by a handler that has to exist before the call that opens them, because that call
 * blocks.
 */
#include "shell/messages.h"

#include "shell/error_handler.h"
#include "support/next_dialog.h"
#include "support/printers.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

namespace crm {

namespace {

using namespace std::chrono_literals;

/// An active screen with one text box, and a status toolbar.
class Messages : public testing::Test {
protected:
    void SetUp() override
    {
        // The second callback writes into this fixture, so TearDown has to remove it before the
        // object is gone.
        messageHost() = {[] { return "Rubros"; }, [this](const QString& text) { status = text; }};
        screen.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        messageHost() = {};
        // The flag is global; if a test left it changed, the errors of the next test would be
        // handled differently.
        errorHandlerInstalled = true;
    }

    void typeAhead(Qt::Key key, const QString& text = {})
    {
        // Posting leaves the key in the queue until something processes events, whereas sending
        // would deliver it at once. The queue takes ownership of the event.
        QCoreApplication::postEvent(screen.windowHandle(), new QKeyEvent(QEvent::KeyPress, key, {}, text));
    }

    static NextDialog<QMessageBox> answerWith(Qt::Key key)
    {
        return NextDialog<QMessageBox>([key](QMessageBox& box) { QTest::keyClick(&box, key); });
    }

    /// How often an operation ran that fails `failures` times with this error.
    static int runsOf(ErrorNumber number, int failures)
    {
        // The count rises before the check, so with one failure the first run throws, the second
        // succeeds and the result is 2. If retrying gives up, its exception leaves this function
        // and there is no count.
        int runs = 0;
        retrying([&] {
            if (++runs <= failures)
                throw RunTimeError(number, "Ocupado");
        });
        return runs;
    }

    QLineEdit screen;
    QString status;
};

} // namespace

TEST_F(Messages, StatusTakesAnyValueUnlessTheOneLineWindowIsUp)
{
    // Money holds hundredths, so 1250 reads 12,50. Numbers are padded on the left to ten
    // characters, and text loses its trailing blanks but not its leading ones.
    const std::pair<Value, QString> cases[] = {
        {Money{1250}, "     12,50"}, {-3, "     -3,00"}, {QDate(2026, 3, 15), "15/03/26"}, {" Hola  ", " Hola"}};
    for (const auto& [value, text] : cases) {
        vl_msgw(value);
        EXPECT_EQ(status, text);
    }
    vl_rmsgw("Uno");
    vl_msgw("Dos");
    // Once the window is up, the text goes there and the status line keeps the last value from the
    // loop above.
    EXPECT_EQ(screen.findChild<QLabel*>("_WMSG")->text(), "Dos");
    EXPECT_EQ(status, " Hola");
}

TEST_F(Messages, QuestionsAnswerToTheKeyboard)
{
    // Enter takes the default, S and N answer directly, and Escape means no even when yes is the
    // default.
    const std::tuple<bool, Qt::Key, bool> cases[] = {{false, Qt::Key_Return, false},
                                                     {true, Qt::Key_Return, true},
                                                     {false, Qt::Key_S, true},
                                                     {true, Qt::Key_N, false},
                                                     {true, Qt::Key_Escape, false}};
    for (const auto& [byDefault, key, answer] : cases) {
        const auto user = answerWith(key);
        EXPECT_EQ(vl_confw("¿Seguro?", byDefault), answer) << key;
    }
}

TEST_F(Messages, AShortLoopLeavesTypedKeysAlone)
{
    typeAhead(Qt::Key_A, "a");
    bool cancelled = false;
    // These calls are over before the check for cancelling begins, so the typed key is still
    // queued and reaches the text box afterwards.
    for (int row = 0; row < 1000; ++row)
        vl_rptcw(cancelled);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen.text(), "a");
}

TEST_F(Messages, ALongLoopHearsOnlyEscape)
{
    bool reentered = false;
    QTimer timer;
    // The timer fires only if events are dispatched, so it reveals whether other program code
    // could run in the middle of the loop.
    timer.callOnTimeout([&] { reentered = true; });
    timer.start(1);
    bool cancelled = false;
    const auto loopFor = [&](std::chrono::milliseconds time) {
        for (const QDeadlineTimer end(time); !end.hasExpired() && !vl_rptcw(cancelled);) {
        }
    };

    typeAhead(Qt::Key_A, "a");
    loopFor(cancelCheckDelay + 100ms);
    // Past the delay the loop looks for keys without running timers. The typed "a" is swallowed,
    // as the empty text box shows at the end.
    EXPECT_FALSE(reentered);

    typeAhead(Qt::Key_Escape);
    const auto user = answerWith(Qt::Key_S);
    loopFor(5s);
    EXPECT_TRUE(cancelled);
    // Escape opens the question, and waiting for its answer runs an event loop, so now the timer
    // does get its turn.
    EXPECT_TRUE(reentered);
    EXPECT_EQ(screen.text(), "");
}

TEST_F(Messages, BusyResourcesAreRetriedUntilTheUserGivesUp)
{
    // The key must be queued before the failure, since it is the answer to the wait that follows.
    // Here A means try again and Escape means stop, but for the printer error A stops as well.
    typeAhead(Qt::Key_A);
    EXPECT_EQ(runsOf(ErrorNumber::FileInUse, 1), 2);
    typeAhead(Qt::Key_Escape);
    EXPECT_THROW(runsOf(ErrorNumber::AccessDenied, 1), ProgramCancelled);
    typeAhead(Qt::Key_A);
    EXPECT_THROW(runsOf(ErrorNumber::PrinterNotReady, 1), ProgramCancelled);
}

TEST_F(Messages, OtherErrorsAreRetriedOnlyForAWhile)
{
    EXPECT_THROW(runsOf(ErrorNumber::IndexNotFound, 100), RunTimeError);
    EXPECT_EQ(runsOf(ErrorNumber::Other, 1), 2);
    // No key is queued here: after the errors above, even a busy file is passed on as an exception
    // instead of waiting for the user.
    EXPECT_THROW(runsOf(ErrorNumber::FileInUse, 1), RunTimeError);
}

TEST_F(Messages, AnEscapingExceptionIsShownAsPlainText)
{
    const NextDialog<QMessageBox> user([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Rubros");
        EXPECT_EQ(box.text(), "<b>Año</b>");
        // Error texts may contain markup characters, so the tags have to appear as typed instead
        // of turning the text bold.
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        box.accept();
    });
    guarded([] { throw RunTimeError(ErrorNumber::Other, "<b>Año</b>"); });
}

} // namespace crm
