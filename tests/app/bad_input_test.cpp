/*
 * Feeds the program random input and damaged rows, and fails when an exception escapes, an error
 * is shown or the screen is left in a wrong state. The random tests make one RandomUser per seed
 * and look for faults after each event, until the budget of events is spent. The test of damaged
 * rows instead opens the screens one by one, in each mode and with several keys, and answers
 * whatever they ask. A ScreenCensus notes the screens met, so that both kinds can tell whether any
 * was missed.
 */
#include "app/main_window/main_menu.h"
#include "app/random_user.h"
#include "app/screen_census.h"
#include "calls/calls.h"
#include "catalogs/contactstates/contactstates.h"
#include "catalogs/geography/geography.h"
#include "catalogs/products/products.h"
#include "catalogs/servicetypes/servicetypes.h"
#include "clients/client_calls.h"
#include "clients/prospect_list.h"
#include "companies/companies.h"
#include "contracts/contracts.h"
#include "installations/installations.h"
#include "platform/ui/application_frame.h"
#include "shell/error_handler.h"
#include "shell/settings.h"
#include "staff/staff.h"
#include "support/screens/screen_test.h"
#include "techservice/techservice.h"
#include "telemarketing/telemarketing.h"
#include "users/users.h"

#include <QApplication>
#include <QScopedValueRollback>

namespace crm {

namespace {

using enum TableFiller::Content;

// One entry for each kind of row content, handed to TableFiller::fill.
const std::vector damagedRows{Nulls, Dangling, Overlong, Sound};

/// The exceptions that reached an event handler. However the user is told, each is a fault of ours.
class EscapedExceptions {
public:
    EscapedExceptions()
    {
        // The handler holds a pointer to this object, so the destructor has to take it away before
        // texts_ is gone.
        failureShown = [this](const QString& text) { texts_.append(text); };
    }
    ~EscapedExceptions() { failureShown = nullptr; }

    // Leaves the list empty, so that a text is reported once and the next check starts afresh.
    QString take() { return std::exchange(texts_, {}).join(" / "); }

private:
    QStringList texts_;
};

/// Runs of the program, each on fresh rows and with a seed of its own, from CRM_RANDOM_SEED upwards. A run ends when
/// the user has closed the program, or else by closing the frame. CRM_RANDOM_EVENTS asks for a longer test than the
/// usual.
class RandomUse : public DatabaseTest {
protected:
    void useAtRandom(
        const std::vector<TableFiller::Content>& rows, const Action& afterEachRun = [] {})
    {
        constexpr int eventsToSeeEveryScreen = 100'000;
        // Replaced for this call only. The rollback restores the user's setting however the
        // function is left.
        const QScopedValueRollback noViewer(settings().helpViewer, QString());
        const int asked = qEnvironmentVariableIntValue("CRM_RANDOM_EVENTS");
        int seed = qEnvironmentVariableIntValue("CRM_RANDOM_SEED");
        // An unset variable reads as 0, so the usual test has 600 events and starts at seed 0.
        // With at most 300 events in a run, that makes two runs or more. A fault is not a fatal
        // failure, so the next seed is still tried after one.
        for (eventsLeft_ = asked > 0 ? asked : 600; eventsLeft_ > 0 && !HasFatalFailure(); ++seed) {
            SCOPED_TRACE("CRM_RANDOM_SEED=" + std::to_string(seed));
            if (asked > 0) // A crash leaves no other trace of its seed.
                std::cout << "Seed " << seed << ", " << eventsLeft_ << " events to go" << std::endl;
            filler.fill(rows);
            runProgram(seed);
            afterEachRun();
        }
        std::cout << census_.screensSeen() << " screens: " << census_.report() << std::endl;
        // A short random test may well miss a screen, so full coverage is demanded only from
        // 100,000 events upwards.
        if (asked >= eventsToSeeEveryScreen) {
            EXPECT_EQ(census_.screensSeen(), ScreenCensus::allScreens);
        }
    }

    TableFiller filler{other};

private:
    void runProgram(int seed)
    {
        constexpr int longestRun = 300;
        // Lives only as long as the run. Its destructor closes the open popups and dialogs before
        // afterEachRun looks at the tables.
        RandomUser user(seed, filler);
        // The budget is counted down here and read by the loop in useAtRandom. The check for an
        // active screen ends the run once the user has closed the program, and doSomething relies
        // on it.
        for (int events = 0; events < longestRun && eventsLeft_ > 0 && workspace().active(); ++events, --eventsLeft_) {
            user.doSomething();
            census_.noteActiveScreen();
            // Both sources are read after every event, so the last line of the history is the deed
            // that caused the fault.
            if (const QString fault = user.fault() + escaped_.take(); !fault.isEmpty()) {
                ADD_FAILURE() << fault.toStdString() << ", after:\n" << user.history();
                break;
            }
        }
        statementsSent.clear();
    }

    ScreenCensus census_;
    EscapedExceptions escaped_;
    int eventsLeft_ = 0;
};

/// Only SQLite can be made to hold such rows.
class RandomUseOfDamagedRows : public RandomUse {};

class DamagedRows : public ScreenTest {
protected:
    // The tables are relaxed first, as they would not take the damaged rows otherwise.
    DamagedRows()
    {
        filler.relaxTables();
        filler.fill(damagedRows);
    }

    /// Opens a screen, does something on it and closes it, refusing whatever it asks.
    void visit(const Action& entryProgram, const Action& use)
    {
        // The screen may refuse to open or close itself after a message. The main menu is then in
        // front again, and there is nothing left to use or to close. The census is taken again at
        // the end because the use may have led to another screen.
        user.open(entryProgram);
        census.noteActiveScreen();
        answerMessages();
        if (user.screen() != "Menu Principal")
            use();
        answerMessages();
        if (user.screen() != "Menu Principal")
            user.closeBox();
        census.noteActiveScreen();
    }

    void answerMessages()
    {
        // One answer can bring up the next box, so this goes on until none is left. A text with a
        // question mark is answered with no, any other is dismissed.
        while (const QWidget* box = QApplication::activeModalWidget()) {
            const bool isQuestion = box->property("text").toString().contains(u'?');
            const QString text = isQuestion ? user.no() : user.dismiss();
            EXPECT_FALSE(text.startsWith("Error")) << text.toStdString();
        }
        EXPECT_EQ(escaped.take(), "") << "on " << user.screen().toStdString();
    }

    TableFiller filler{other};
    ScreenCensus census;
    EscapedExceptions escaped;
};

} // namespace

// Sound rows are tried on both engines, the damaged ones on SQLite alone.
INSTANTIATE_TEST_SUITE_P(, RandomUse, bothEngines(), engineName);
INSTANTIATE_TEST_SUITE_P(, RandomUseOfDamagedRows, testing::Values(Engine::SQLite), engineName);
INSTANTIATE_TEST_SUITE_P(, DamagedRows, testing::Values(Engine::SQLite), engineName);

TEST_P(RandomUse, BreaksNothingAndWritesOnlyWhatFits)
{
    constexpr int severalPages = 70;
    // The parentheses matter: they make 70 rows of sound content, where braces would list two
    // elements. After each run, no column may hold more than it has room for.
    useAtRandom(std::vector(severalPages, Sound), [this] { EXPECT_THAT(filler.overfullColumns(), IsEmpty()); });
}

TEST_P(RandomUseOfDamagedRows, BreaksNothing)
{
    filler.relaxTables();
    useAtRandom(damagedRows);
}

TEST_P(DamagedRows, EveryScreenOpensInEveryMode)
{
    // Programs that take just a mode and a key stand here as they are. The others are wrapped to
    // fit, with the one key serving for contact and company alike.
    const std::function<void(Mode, int)> transactions[] = {
        // clang-format off
        talarma, tciudad, tdepartamento, tdepartatlocalidad, tempresa, testado, tllamada, tpersonal, tproducto, trubro,
        ttecnicos, ttiposervtec, tusuario,
        // clang-format on
        [](Mode mode, int key) { tcontrato(mode, key); },
        [](Mode mode, int key) { tinstalacion(mode, key); },
        [](Mode mode, int key) { tpresupuesto(mode, key); },
        [](Mode mode, int key) { ttelemarketing(key, mode, key); },
        [](Mode mode, int key) {
            // Indexed by the key, which therefore may not exceed 3. Order 2 is opened with call
            // 32000 and order 3 with call 3, while key 0 comes from the insert.
            const int callOfOrder[] = {0, 0, 32000, 3};
            tserviciotecnico(mode, key, {.key = callOfOrder[key], .company = key});
        },
    };
    for (const auto& transaction : transactions) {
        visit([&] { transaction(Mode::INS, 0); }, [] {});
        // Nine visits for each transaction besides the insert: three modes with keys 1 to 3.
        // Confirmar is clicked in each, but visit answers no to any question that follows.
        for (const Mode mode : {Mode::DSP, Mode::DLT, Mode::UPD}) {
            for (int key = 1; key <= 3; ++key)
                visit([&] { transaction(mode, key); }, [this] { user.click("Confirmar"); });
        }
    }

    std::vector<Action> others{wvl0010, wvl0070, wvl0090, wvl00n0, wlistaparaclientes, wlistaempresas};
    others.push_back([] { wconclusionservicio({1, 1}); });
    for (const int company : {0, 3, 32000}) {
        const QString name = other.value("SELECT [EmNom] FROM [EMPRESA] WHERE [EmpId] = ?", {company}).toText();
        // Captured by value, because the loop's variables are gone by the time these actions run.
        others.push_back([=] { wdettelememp(company, name); });
        others.push_back([=] { wdetalleservicios(QuoteService, company, name); });
    }
    for (const MainMenuPad& pad : bmenubar()) {
        for (const MainMenuBar& bar : pad.bars) {
            // A bar may have no program, and an empty action could not be called.
            if (bar.entryProgram)
                others.push_back(bar.entryProgram);
        }
    }
    for (const Action& entryProgram : others)
        visit(entryProgram, [this] { user.press("F8 F8 Ctrl+End"); });
    EXPECT_EQ(census.screensSeen(), ScreenCensus::allScreens) << census.report();
}

} // namespace crm
