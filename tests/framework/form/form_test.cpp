/*
 * Checks how forms move the focus, validate what it passes, and open or close over one another.
 * Small forms with refusing, disabling or logging rules are driven by simulated input, and the
 * tests then look at the log, the message dismissed, the focused control and the screen in front.
 * Tests on the Form fixture begin with a modal form already open over the main menu, while the
 * rest open a screen of their own. Several reach into the live screen through the workspace, so
 * they hold references that last only while that screen is open.
 */
#include "framework/controls/button.h"
#include "framework/controls/page_frame.h"
#include "framework/controls/text_box.h"
#include "platform/ui/application_frame.h"
#include "platform/ui/screen_window.h"
#include "support/screens/screen_test.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QTabBar>

namespace crm {

namespace {

/// Three fields that note their validations, and a menu that opens another such form over this one.
class Nested final : public VLForm {
public:
    // The log is held by reference and passed on to deeper levels, so one list shows the order of
    // events across all open forms and must outlive them.
    Nested(int depth, QStringList& log) : VLForm({.caption = QString("Nivel %1").arg(depth)})
    {
        for (TextField* field : {&one, &two, &three})
            field->whenValidated([field, &log] { log.append(field->widget()->accessibleName()); });
        // Two values of Dos have a meaning here: "mal" is refused, and "sin" is accepted but
        // disables Tres until Dos is validated with something else.
        two.refuseWhen([this] { return two.text() == "mal"; }, "No vale");
        two.whenValidated([this] { three.setEnabled(two.text() != "sin"); });

        vlmenubar.AddPad("&Prueba", {{"Otra", "Otra"}, {"&Falla", "Falla"}});
        addCommand("Otra", [depth, &log] {
            // runModal returns only once the inner form has closed, so the line after it records
            // the closing. Opened from depth 1, it logs "cerró 2".
            Nested(depth + 1, log).runModal();
            log.append(QString("cerró %1").arg(depth + 1));
        });
        addCommand("Falla", [] { throw std::runtime_error("Se rompió"); });
    }

private:
    TextField one{this, {.label = "Uno"}};
    TextField two{this, {.label = "Dos"}};
    TextField three{this, {.label = "Tres"}};
    CVLCommandButton close{this, closeButton, [this] { QueryUnload(); }};
};

class Form : public testing::Test {
protected:
    Form()
    {
        user.open([this] { Nested(1, log).runModal(); });
    }

    // Declared before the user so that it is destroyed after it, as open forms keep references to
    // it.
    QStringList log;
    User user;
};

/// A header and its lines, whose level cannot be left while the line is empty.
class TwoLevels final : public VLForm {
public:
    TwoLevels() : VLForm({.caption = "Niveles", .level = 1})
    {
        levels.addSublevel(1, 2);
        line.vl_level = 2;
    }

private:
    // Level 1 can be left at any time, level 2 only once the line holds something.
    bool AfterAllLevels(int level) override { return level == 1 || !line.isEmpty(); }

    TextField header{this, {.label = "Cabecera"}};
    TextField line{this, {.label = "Línea"}};
};

class Paged final : public VLForm {
public:
    Paged() : VLForm({.caption = "Páginas"})
    {
        b1.require("Falta B1");
        addCommand("Quitar", [this] { frame.VlRemovePage(1); });
    }

    // Declaration order matters: a page needs its frame built first, and its fields need the page.
    // The tests expect the focus to go from Antes through the pages to Después.
    TextField before{this, {.label = "Antes"}};
    CVLTab frame{this};
    CVLTabPage a{frame, "A"};
    TextField a1{&a, {.label = "A1"}};
    TextField a2{&a, {.label = "A2"}};
    TextField a3{&a, {.label = "A3"}};
    CVLTabPage b{frame, "B"};
    TextField b1{&b, {.label = "B1"}};
    CVLTabPage c{frame, "C"};
    TextField c1{&c, {.label = "C1"}};
    TextField after{this, {.label = "Después"}};
};

/// A code with its name beside it, over a field as wide as the two.
class CodeAndName final : public VLForm {
public:
    CodeAndName() : VLForm({.caption = "Filas"}) {}

    NumberField code{this, {.label = "Código", .length = 5}};
    TextField name{this, {.name = "Nombre", .beside = true, .width = 30}};
    TextField below{this, {.label = "Debajo", .width = 30}};
    TextField hour{this, {.name = "Hora", .length = 5, .beside = true}};
};

Paged& openPaged(User& user)
{
    user.open(showScreen<Paged>);
    // A cast to a reference throws std::bad_cast if another screen is in front, so a test cannot
    // go on with the wrong form.
    return dynamic_cast<Paged&>(*workspace().active());
}

} // namespace

TEST_F(Form, ValidatesWhatTheFocusPassesAndAgainAfterGoingBack)
{
    EXPECT_EQ(user.focus(), "Uno");
    // Going forward from Uno to Tres passes Uno and Dos, and both are validated although Dos never
    // had the focus.
    user.click("Tres");
    EXPECT_THAT(log, ElementsAre("Uno", "Dos"));
    // Stepping back does not validate Tres. Return then leaves Dos forwards, which validates it a
    // second time.
    user.press("Shift+Tab Return");
    EXPECT_THAT(log, ElementsAre("Uno", "Dos", "Dos"));
    EXPECT_EQ(user.focus(), "Tres");
}

TEST_F(Form, ARefusingFieldSaysSoOnceAndGetsTheFocus)
{
    user.fill("Dos", "mal");
    user.click("Uno");
    user.click("Tres");
    EXPECT_EQ(user.dismiss(), "No vale");
    // Leaving Dos backwards and then passing it forwards gives one message in all.
    EXPECT_EQ(user.dismiss(), User::nothing);
    EXPECT_EQ(user.focus(), "Dos");

    // Dos still holds "mal", yet the close button must not be held up by it.
    user.click("Cerrar");
    EXPECT_EQ(user.screen(), "Menu Principal");
}

TEST_F(Form, TheFocusPassesOverAFieldThatARuleHasJustDisabled)
{
    user.fill("Dos", "sin");
    // The rule disables Tres during this very move, so the destination has to be chosen after the
    // validation has run, not before.
    user.press("Tab");
    EXPECT_EQ(user.focus(), "Cerrar");
    user.press("Shift+Tab");
    user.type("con");
    user.press("Tab");
    EXPECT_EQ(user.focus(), "Tres");
}

TEST_F(Form, AModalScreenKeepsItsMenuAndBlocksThoseBelow)
{
    user.press("Tab");
    user.menu("Prueba", "Otra");
    user.menu("Prueba", "Otra");
    // Neither a click on the main window nor the key that changes windows may get past the modal
    // form in front.
    user.clickWindow("Menu Principal");
    user.press("Ctrl+Tab");
    EXPECT_EQ(user.screen(), "Nivel 3");

    user.press("Esc");
    user.closeBox();
    EXPECT_EQ(user.screen(), "Nivel 1");
    EXPECT_EQ(user.focus(), "Dos");
    // "Uno" comes from the first Tab alone, since leaving the inner forms by Esc or the close box
    // validates nothing. The innermost closing is logged first.
    EXPECT_THAT(log, ElementsAre("Uno", "cerró 3", "cerró 2"));
}

TEST_F(Form, AMenuEntryAnswersOnlyTheLetterThatItsCaptionMarks)
{
    user.press("Alt+P");
    // "Otra" marks no letter, so its initial must do nothing, while "f" is marked in "&Falla" and
    // runs the command that throws.
    user.type("o");
    EXPECT_EQ(user.screen(), "Nivel 1");
    user.type("f");
    EXPECT_TRUE(user.dismiss().contains("Se rompió"));
}

TEST_F(Form, ClosingTheFrameUnwindsEveryModalScreenInOrder)
{
    user.menu("Prueba", "Otra");
    user.menu("Prueba", "Otra");
    // Each modal call has to return before the one beneath it can, so the log runs from the
    // deepest level outwards.
    user.closeFrame();
    EXPECT_THAT(log, ElementsAre("cerró 3", "cerró 2"));
    EXPECT_EQ(user.screen(), "");
    EXPECT_FALSE(workspace().frame().isVisible());
}

TEST_F(Form, AnExceptionBecomesAMessage)
{
    user.menu("Prueba", "Falla");
    EXPECT_TRUE(user.dismiss().contains("Se rompió"));
    EXPECT_EQ(user.screen(), "Nivel 1");
}

TEST(Windows, AMinimisedScreenGivesWayAndTakesNoKeyUnseen)
{
    User user;
    ScreenWindow& window = openPaged(user).window();
    window.showMinimized();
    EXPECT_EQ(user.screen(), "Menu Principal");
    user.press("Ctrl+Tab");
    EXPECT_FALSE(window.isMinimized());
    EXPECT_EQ(user.focus(), "Antes");

    user.open([] { TwoLevels().runModal(); });
    workspace().active()->window().showMinimized();
    // Esc must not close a modal form that cannot be seen. Had it done so, the letter typed next
    // would not have reached Cabecera.
    user.press("Esc");
    user.type("a");
    EXPECT_EQ(user.shown("Cabecera"), "a");
}

TEST(Windows, AMaximisedScreenPutsNoButtonsInTheMenuBarWhereAModalOneCouldNotBlockThem)
{
    User user;
    openPaged(user).window().showMaximized();
    // Qt's MDI windows put their buttons in this corner when maximised, so a null corner widget
    // shows that none are there.
    EXPECT_EQ(workspace().frame().menuBar()->cornerWidget(), nullptr);
}

TEST(Windows, MaximisingOrRestoringAScreenLeavesTheKeyboardWhereItWas)
{
    User user;
    ScreenWindow& window = openPaged(user).window();
    // Moving off the first field makes a focus that is reset to the start visible as a failure.
    user.press("Tab");
    // As a click on the title bar's buttons does, outside any of the screen's handlers.
    for (const auto change : {&ScreenWindow::showMaximized, &ScreenWindow::showNormal}) {
        (window.*change)();
        QCoreApplication::processEvents();
        EXPECT_EQ(user.focus(), "A1");
    }
}

TEST(Windows, AScreenLargerThanTheFrameScrollsToTheFocus)
{
    User user;
    user.open([] { workspace().frame().resize(400, 200); });
    // B1 is required, so it is filled to keep its rule from stopping the focus on its way round
    // from the first field to the last.
    openPaged(user).b1.set("b");
    user.press("Shift+Tab");
    EXPECT_FALSE(user.widget("Después").visibleRegion().isEmpty());
}

TEST(Levels, ALeavingRuleKeepsTheUserInItsLevelAndTheScreenOpen)
{
    User user;
    user.open(showScreen<TwoLevels>);
    // Shift+Tab would leave level 2 for level 1 and Esc would close the form. Both are refused
    // while the line is empty.
    user.press("Tab Shift+Tab Esc");
    EXPECT_EQ(user.focus(), "Línea");
    user.type("x");
    user.press("Esc");
    EXPECT_EQ(user.screen(), "Menu Principal");
}

TEST(PageFrame, TheFocusWalksThePagesEndToEndAndARefusalShowsItsPage)
{
    User user;
    user.open(showScreen<Paged>);
    // The move from Antes passes the fields of all three pages. B1 refuses on a page not yet
    // shown, so the frame must turn to it for the focus to land there.
    user.click("Después");
    EXPECT_EQ(user.dismiss(), "Falta B1");
    EXPECT_EQ(user.focus(), "B1");
    user.type("x");
    user.press("Tab");
    EXPECT_EQ(user.focus(), "C1");
    user.press("Tab");
    EXPECT_EQ(user.focus(), "Después");
}

TEST(PageFrame, TurningToAPageTakesTheEarlierOnesAsValidAndRemembersTheFocus)
{
    User user;
    Paged& screen = openPaged(user);
    user.click("A2");
    // B1 is empty and required, but turning from A to C does not ask for it. Ctrl+Tab then goes
    // round from the last page to the first, which still remembers A2.
    user.click("C");
    EXPECT_EQ(user.focus(), "C1");
    user.press("Ctrl+Tab");
    EXPECT_EQ(user.focus(), "A2");

    user.open([&] { screen.MB_Local_Run("Quitar"); });
    EXPECT_EQ(screen.frame.VlPages(1), nullptr);
    // Pages keep their numbers when one is removed: 1 is now null and C is still 3.
    EXPECT_EQ(screen.frame.VlPages(3), &screen.c);
    EXPECT_EQ(user.focus(), "B1");
}

TEST(PageFrame, TurningAPageValidatesWhatStandsBeforeTheFrame)
{
    User user;
    openPaged(user).before.require("Falta Antes");
    user.click("C");
    EXPECT_EQ(user.dismiss(), "Falta Antes");
    EXPECT_EQ(user.focus(), "Antes");
}

TEST(PageFrame, ComingBackFindsTheNearestUsableControlButStartsOverInANewRecord)
{
    User user;
    Paged& screen = openPaged(user);
    user.click("A3");
    user.click("C");
    screen.a3.setEnabled(false);
    user.click("A");
    // A3 had the focus when the page was left but is now disabled, so the nearest usable control,
    // A2, takes it.
    EXPECT_EQ(user.focus(), "A2");

    user.click("C");
    // Going into insert mode makes the page forget where the focus was, so A is entered at its
    // first field.
    screen.SaveMode(Mode::INS);
    user.click("A");
    EXPECT_EQ(user.focus(), "A1");
}

TEST(PageFrame, EnteringAnotherLevelValidatesTheRestOfTheOneLeft)
{
    User user;
    Paged& screen = openPaged(user);
    // A2 and A3 form a level of their own inside page A, while A1 and Después stay in the one
    // around it.
    screen.a2.vl_level = screen.a3.vl_level = 3;
    screen.after.require("Falta Después");
    // The second Tab goes from A1 into the other level, so Después is validated although it stands
    // beyond the frame. The focus is still found on A2.
    user.press("Tab Tab");
    EXPECT_EQ(user.dismiss(), "Falta Después");
    EXPECT_EQ(user.focus(), "A2");

    screen.after.set("x");
    user.press("Tab");
    EXPECT_EQ(user.focus(), "A3");
}

TEST(Layout, AFieldBesideAnotherWithAWidthOfItsOwnEndsWhereAFieldOfThatWidthBelowEnds)
{
    User user;
    user.open(showScreen<CodeAndName>);
    auto& screen = dynamic_cast<CodeAndName&>(*workspace().active());
    const auto right = [&](const Field& field) {
        const QWidget* box = field.widget();
        // Edges are compared in window coordinates because a box's own position is relative to its
        // parent.
        return box->mapTo(box->window(), QPoint(box->width(), 0)).x();
    };
    EXPECT_EQ(right(screen.name), right(screen.below));
    // Without a width of its own, a field beside another keeps the width of its length.
    EXPECT_LT(screen.hour.widget()->width(), screen.code.widget()->width() * 2);
}

TEST(PageFrame, TabsThatDoNotFitWrapIntoRows)
{
    User user;
    Paged& screen = openPaged(user);
    const auto rows = [&] {
        // Each row of tabs is a tab bar of its own, so the visible bars give the number of rows.
        return std::ranges::count_if(screen.window().findChildren<QTabBar*>(), &QWidget::isVisible);
    };
    EXPECT_EQ(rows(), 1);

    const int tabWidth = screen.window().findChild<QTabBar*>()->tabRect(0).width();
    // Two and a half tab widths hold two of the three tabs, so the third goes to a second row.
    // Four widths hold them all again.
    user.open([&] { screen.frame.widget()->setFixedWidth(tabWidth * 5 / 2); });
    EXPECT_EQ(rows(), 2);
    for (const QString page : {"C", "B", "C", "A"}) {
        user.click(page);
        EXPECT_EQ(user.focus(), page + "1");
    }

    user.open([&] { screen.frame.widget()->setFixedWidth(tabWidth * 4); });
    EXPECT_EQ(rows(), 1);
}

} // namespace crm
