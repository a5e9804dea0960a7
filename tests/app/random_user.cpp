/*
 * Plays a user who presses keys, types, clicks and drags without a plan. On each call doSomething
 * looks at the window in front and picks a deed that suits it, and the deed notes itself in the
 * history before it acts. The choices are drawn from the one seeded generator, so adding or
 * leaving out a single draw changes all that follows for a given seed. Between deeds, fault
 * compares the state of the active screen with what must hold while the program waits.
 */
#include "app/random_user.h"

#include "framework/controls/combo_box.h"
#include "platform/ui/application_frame.h"
#include "platform/ui/screen_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace crm {

namespace {

// A name that stands twice is twice as likely: Tab has 2 chances in 9, Up has 1.
const QStringList usualKeys = QString("Tab Tab Return Return Down Down Up Shift+Backtab F4").split(u' ');
const QStringList otherKeys =
    QString("Esc Left Right Home End PgUp PgDown Space Backspace Del Ins Enter Menu F1 F2 F5 F7 F8 F10 Ctrl+Home "
            "Ctrl+End Ctrl+PgUp Ctrl+PgDown Ctrl+Tab Ctrl+Shift+Backtab Ctrl+A Ctrl+C Ctrl+X Ctrl+V Ctrl+Z Ctrl+W "
            "Ctrl+F4 Shift+Home Shift+Down Alt+Down Alt+A Alt+V Alt+-")
        .split(u' ');
// Numbers and codes mixed with what may upset a parser or a query: a quote with a comment mark,
// wildcards, a lone blank, letters beyond ASCII and both decimal and thousands marks.
const QStringList words{"1",        "2", "3", "0",    "9999", "150326", "310226", "1/1",    "12,5", "999999",
                        "1.000,50", "S", "%", "' --", "Ñu",   " ",      "150326", "010139", "?",    "[a-z]"};

/// The window that has the keyboard: an open list or menu, a dialog or the frame.
QWidget& frontWindow()
{
    // The popup comes first, as a list opened from a dialog lies in front of it.
    QWidget* front = QApplication::activePopupWidget();
    front = front ? front : QApplication::activeModalWidget();
    return front ? *front : workspace().frame();
}

template <class Widget>
QList<Widget*> inSightOf(const QWidget& parent)
{
    // The search also finds dialogs that are children of the parent, with all they contain.
    // Comparing the windows leaves those out.
    QList<Widget*> found = parent.findChildren<Widget*>();
    found.removeIf([&](const Widget* each) { return !each->isVisible() || each->window() != parent.window(); });
    return found;
}

QString focusFault(VLForm& screen)
{
    // Having no current control is a fault only when some control could have taken the focus.
    const Control* current = screen.focus().current();
    if (!current)
        return screen.focus().firstActive() ? "No control has the focus" : "";
    if (!current->isEnabled() || !current->isVisible())
        return "The focus is on a disabled or hidden control: " + current->widget()->accessibleName();

    // Asks the frame for its own focus widget, which it keeps even while another window of the
    // desktop is active.
    QWidget* keyboard = workspace().frame().focusWidget();
    // The keyboard may also be on a part inside the expected widget or on the menu bar, and a
    // minimised screen need not have it. While the control's owner is not shown, the content of
    // the screen stands in for the control.
    const QWidget* expected = current->owner().isShown() ? current->widget() : screen.content();
    if (keyboard == expected || expected->isAncestorOf(keyboard) || keyboard == workspace().frame().menuBar() ||
        screen.window().isMinimized())
        return {};
    return QString("The keyboard is on %1 \"%2\" and not on \"%3\"")
        .arg(keyboard ? keyboard->metaObject()->className() : "nothing", keyboard ? keyboard->accessibleName() : "",
             expected->accessibleName());
}

QString dropDownFault(const VLForm& screen)
{
    for (const Control* control : screen.controls()) {
        const auto* field = dynamic_cast<const CVlComboBox*>(control);
        if (!field)
            continue;
        const int shown = static_cast<QComboBox*>(field->widget())->currentIndex();
        const Choices& choices = field->choices();
        // An index of -1 means that no entry is shown, which is right only if the value is not
        // among the choices. With choices 5 and 7, value 9 may show nothing, but value 7 may not.
        if (shown < 0 ? choices.indexOf(field->value()) >= 0 : choices.at(shown).value != field->value())
            return "A list shows another entry than its value: " + field->widget()->accessibleName();
    }
    return {};
}

} // namespace

RandomUser::~RandomUser()
{
    // Closing one window can bring up another, such as a question, so the front is looked up anew
    // each time.
    while (&frontWindow() != &workspace().frame())
        act([] { frontWindow().close(); });
}

// Looking

QString RandomUser::fault() const
{
    if (inTransaction())
        return "A database transaction is open";
    if (const auto* box = qobject_cast<QMessageBox*>(&frontWindow()); box && box->text().startsWith("Error"))
        return box->text();
    // The checks of focus and lists hold for a screen in front. With a popup or dialog over it,
    // the keyboard is rightly elsewhere.
    VLForm* active = workspace().active();
    if (!active || &frontWindow() != &workspace().frame())
        return {};
    return focusFault(*active) + dropDownFault(*active);
}

void RandomUser::note(const QString& deed)
{
    history_.append(screen().left(40) + " [" + focus() + "]: " + deed);
}

std::string RandomUser::history() const
{
    constexpr qsizetype remembered = 12;
    // The number is capped because last must not be asked for more entries than there are.
    return history_.last(std::min(remembered, history_.size())).join(u'\n').toStdString();
}

RandomUser::Spot RandomUser::spotIn(QWidget& widget)
{
    // A widget may have no width or height yet, and the generator needs a limit of at least 1. The
    // place is then turned into the coordinates of the window, which is where clicks are sent.
    const QPoint place(below(std::max(1, widget.width())), below(std::max(1, widget.height())));
    return {widget.window(), widget.mapTo(widget.window(), place)};
}

/// Small widgets are as likely as large ones, and those of the active screen more so.
RandomUser::Spot RandomUser::anySpot()
{
    // While the frame is in front, four spots in five fall on the active screen. There must be
    // one.
    const bool onScreen = &frontWindow() == &workspace().frame() && !oneIn(5);
    QWidget& area = onScreen ? workspace().active()->window() : frontWindow();
    // The area itself is added, so the list is never empty, as anyOf requires.
    return spotIn(*anyOf(inSightOf<QWidget>(area) << &area));
}

// Deciding

void RandomUser::doSomething()
{
    // The special dialogs are asked for before the general case, which would otherwise treat them
    // as popups.
    QWidget& front = frontWindow();
    if (oneIn(40))
        letOtherUserWrite();
    else if (front.inherits("QFileDialog")) // It could rename and delete real files.
        act([&front] { front.close(); });
    else if (front.inherits("QMessageBox"))
        answerMessage(front);
    else if (&front != &workspace().frame())
        usePopup(front);
    else if (screen() == "Menu Principal" && !oneIn(6))
        chooseFromMenu();
    else
        useScreen();
}

void RandomUser::answerMessage(QWidget& box)
{
    QPushButton* button = anyOf(inSightOf<QPushButton>(box));
    note(button->text() + " to " + static_cast<QMessageBox&>(box).text());
    if (oneIn(4))
        pressAnyKey();
    else
        clickSpot(spotIn(*button));
}

void RandomUser::usePopup(QWidget& popup)
{
    note(QString("in a ") + popup.metaObject()->className());
    // Each chance applies to what the earlier ones left over: 1/3 for Esc or Return, 1/15 for a
    // click on the frame, 1/5 for a click anywhere, 1/10 for typing and 3/10 for another key.
    if (oneIn(3))
        pressKey(oneIn(3) ? "Esc" : "Return");
    else if (oneIn(10))
        clickSpot(spotIn(workspace().frame()));
    else if (oneIn(3))
        clickAnywhere();
    else
        oneIn(4) ? typeAnything() : pressAnyKey();
}

void RandomUser::useScreen()
{
    // The shares must add up to 100, or some rolls would do nothing.
    constexpr std::pair<int, void (RandomUser::*)()> perCent[] = {
        {30, &RandomUser::pressAnyKey},   {6, &RandomUser::askForPrompt}, {16, &RandomUser::typeAnything},
        {20, &RandomUser::clickAnywhere}, {16, &RandomUser::clickButton}, {5, &RandomUser::chooseFromMenu},
        {3, &RandomUser::useTitleBar},    {2, &RandomUser::drag},         {2, &RandomUser::turnWheel},
    };
    int roll = below(100);
    for (const auto& [share, deed] : perCent) {
        // Takes off share after share until the roll falls below 0. A roll of 35 leaves 5 after
        // the first and -1 after the second, which is askForPrompt.
        if ((roll -= share) < 0)
            return (this->*deed)();
    }
}

// Doing

void RandomUser::pressAnyKey()
{
    pressKey(anyOf(oneIn(2) ? usualKeys : otherKeys));
}

void RandomUser::pressKey(const QString& name)
{
    note("press " + name);
    key(QKeySequence(name)[0]);
}

void RandomUser::typeAnything()
{
    const QString word = anyOf(words);
    if (oneIn(6)) {
        // Pastes 1 to 100 lines at once, far more than a box is likely to hold.
        QGuiApplication::clipboard()->setText((word + anyOf(words) + "\n").repeated(1 + below(100)));
        return pressKey("Ctrl+V");
    }
    note("type " + word);
    // Any character can open a message or close the program, so this is asked again before each
    // one. The rest of the word must not go to a file dialog, where it could name a real file.
    for (qsizetype index = 0; index < word.size() && !frontWindow().inherits("QMessageBox") &&
                              !frontWindow().inherits("QFileDialog") && workspace().active();
         ++index)
        type(word[index]);
}

void RandomUser::clickSpot(Spot spot)
{
    // A widget can reach beyond the visible part of its window, and such a spot cannot be clicked.
    if (!spot.window->rect().contains(spot.place))
        return;
    const QWidget* under = spot.window->childAt(spot.place);
    const QString what = under ? under->metaObject()->className() + (" " + under->accessibleName()) : "window";
    // One click in ten is a right click, one a double click and the other eight are plain.
    const int roll = below(10);
    note((roll == 0 ? "right-click " : roll == 1 ? "double-click " : "click ") + what);
    if (roll == 1)
        doubleClickAt(*spot.window, spot.place);
    else
        clickAt(*spot.window, spot.place, roll == 0 ? Qt::RightButton : Qt::LeftButton);
}

void RandomUser::clickButton()
{
    QList<QPushButton*> buttons = inSightOf<QPushButton>(workspace().active()->window());
    if (!buttons.isEmpty())
        clickSpot(spotIn(*anyOf(buttons)));
}

/// By F4 in a box for a code, or by the menu.
void RandomUser::askForPrompt()
{
    QList<QLineEdit*> codes = inSightOf<QLineEdit>(workspace().active()->window());
    // Boxes for codes are told from the others by their alignment to the right.
    codes.removeIf([](const QLineEdit* box) { return !box->isEnabled() || !(box->alignment() & Qt::AlignRight); });
    if (codes.isEmpty() || oneIn(3)) {
        note("ask for the selection list");
        return act([] { workspace().EH0("Seleccionar"); });
    }
    // Half the time it is the first such box, otherwise any of them. The click gives it the focus
    // before F4 is pressed.
    clickSpot(spotIn(*(oneIn(2) ? codes.first() : anyOf(codes))));
    pressKey("F4");
}

/// Of any screen. Minimise, maximise and close are at its right end.
void RandomUser::useTitleBar()
{
    QMdiSubWindow* window = anyOf(inSightOf<QMdiSubWindow>(workspace().frame()));
    // Two times in three the click lands within the last 75 pixels, where the buttons are.
    const QPoint place(oneIn(3) ? below(window->width()) : window->width() - below(75), 12);
    clickSpot({window->window(), window->mapTo(window->window(), place)});
}

void RandomUser::drag()
{
    QWindow* frame = workspace().frame().windowHandle();
    const QPoint from = anySpot().place;
    // Moves up to 200 pixels each way. Nothing is done unless both ends lie inside the frame.
    const QPoint to = from + QPoint(below(400) - 200, below(400) - 200);
    if (!workspace().frame().rect().contains(QRect::span(from, to)))
        return;
    note("drag");
    act([=] { QTest::mousePress(frame, Qt::LeftButton, {}, from); });
    act([=] { QTest::mouseMove(frame, to); });
    act([=] { QTest::mouseRelease(frame, Qt::LeftButton, {}, to); });
}

void RandomUser::turnWheel()
{
    const Spot spot = anySpot();
    // Runs from -14 to 6 steps. Of the 21 values 14 are negative, so the wheel mostly turns down,
    // towards rows not yet seen.
    const QPoint turn(0, (below(21) - 14) * QWheelEvent::DefaultDeltasPerStep);
    note("turn the wheel");
    act([=] {
        QWheelEvent event(spot.place, spot.window->mapToGlobal(spot.place), {}, turn, {}, {}, Qt::NoScrollPhase, false);
        // Goes to the native window, so that Qt itself finds the widget under the spot as it would
        // for a real wheel.
        QCoreApplication::sendEvent(spot.window->windowHandle(), &event);
    });
}

void RandomUser::chooseFromMenu()
{
    QMenuBar& menuBar = *workspace().frame().menuBar();
    // The pads are flattened into one list, so that each entry is equally likely however long its
    // menu is.
    QList<std::pair<QAction*, QAction*>> entries;
    for (QAction* pad : menuBar.actions()) {
        for (QAction* bar : pad->menu()->actions())
            entries.emplaceBack(pad, bar);
    }
    const auto [pad, bar] = anyOf(entries);
    note("choose " + bar->text());
    clickAt(menuBar, menuBar.actionGeometry(pad).center());
    // The click may fail to open the menu. Return would then go to whatever has the keyboard.
    if (QApplication::activePopupWidget() == pad->menu()) {
        act([pad, bar] { pad->menu()->setActiveAction(bar); });
        key(Qt::Key_Return);
    }
}

void RandomUser::letOtherUserWrite()
{
    note("the other user writes");
    // Half the time it is key 1, which raises the chance of hitting a row that the user has open.
    // The three writes share the key but draw their tables separately.
    const int key = 1 + below(oneIn(2) ? 1 : TableFiller::usualRows);
    for (int writes = 0; writes < 3; ++writes) {
        const int table = below(1000);
        oneIn(4) ? otherUser_.remove(table, key) : otherUser_.change(table, key, 1 + below(TableFiller::usualRows));
    }
}

} // namespace crm
