/*
 * Plays the user by sending synthetic key, mouse and wheel events to the program's windows, and
 * reads the answers back from the widgets. Actions go through `act`, which runs them in the event
 * loop fiber and then activates the front window. An action may leave a message box open; `answer`
 * closes it, and the next action that finds it still there fails the test and rejects it. Controls
 * are looked up afresh on each call among the visible widgets of the active screen, so no widget
 * is remembered between actions. A name that cannot be found throws.
 */
#include "support/screens/user.h"

#include "app/main_window/main_window.h"
#include "framework/bars/status_toolbar.h"
#include "platform/ui/application_frame.h"
#include "platform/ui/screen_window.h"
#include "platform/ui/theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>

namespace crm {

namespace {

// Since this throws and does not return, functions that give a reference can end with it and need
// no value for the failed case.
[[noreturn]] void missing(const QString& what)
{
    throw std::runtime_error("The user cannot find " + what.toStdString());
}

// Null when no modal window is open, and also when the active one is a dialog of another kind.
QMessageBox* openMessage()
{
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

/// The top-level window to which a window manager would give the keyboard.
QWidget& frontWindow()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? *modal : workspace().frame();
}

QString plain(QString caption)
{
    return caption.remove(u'&').trimmed();
}

// Compares without mnemonics and outer blanks, so an entry "&Rubros " is found as "Rubros". The
// first match wins.
QAction& actionOf(const QWidget& menu, const QString& caption)
{
    for (QAction* action : menu.actions()) {
        if (plain(action->text()) == caption.trimmed())
            return *action;
    }
    missing("the menu entry " + caption);
}

// Searches all levels below `parent`, but not `parent` itself. A widget inside a hidden one is not
// visible either, so the controls of a tab page that is not showing are left out.
template <class Widget>
QList<Widget*> inSight(const QWidget& parent)
{
    QList<Widget*> found = parent.findChildren<Widget*>();
    found.removeIf([](const Widget* each) { return !each->isVisible(); });
    return found;
}

ScreenWindow& activeWindow()
{
    if (!workspace().active())
        missing("an active screen");
    return workspace().active()->window();
}

} // namespace

// Many users may be made in one process, but the theme is applied once. `theme_` is declared
// before `workspace_`, so this runs before the workspace is built.
User::Theme::Theme()
{
    static std::once_flag once;
    std::call_once(once, applyTheme);
}

User::User() : User(showMainWindow) {}

User::User(Action mainProgram)
{
    // A fixed size keeps the layout, and with it the click positions and the rows in view, from
    // depending on a default size.
    workspace_.frame().resize(1280, 770);
    act([this] { workspace_.frame().show(); });
    open(std::move(mainProgram));
}

User::~User()
{
    // Messages go first, so that a forgotten one is reported as a failure and not just closed.
    // Then popups are closed before the modal windows they may belong to, and the frame comes
    // last.
    refuseUnansweredMessages();
    while (QWidget* window = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                               : QApplication::activeModalWidget())
        act([window] { window->close(); });
    closeFrame();
}

// Acting

void User::act(const Action& action)
{
    // The action may have opened or closed a window, so the front window is worked out again
    // afterwards. While a popup is open, no window is activated.
    program_.run(action);
    if (!QApplication::activePopupWidget() && frontWindow().isVisible() && !frontWindow().isActiveWindow())
        program_.run([] { frontWindow().activateWindow(); });
}

void User::refuseUnansweredMessages()
{
    // Rejecting one box may let the program go on to show another, so this repeats until none is
    // left, with one failure for each.
    while (QMessageBox* box = openMessage()) {
        ADD_FAILURE() << "Unexpected message: " << box->text().toStdString();
        act([box] { box->reject(); });
    }
}

void User::open(Action entryProgram)
{
    refuseUnansweredMessages();
    act([entryProgram = std::move(entryProgram)] { workspace().dispatch(entryProgram); });
}

void User::key(QKeyCombination key)
{
    // Press and release are separate actions, and each asks for the front window when it runs. If
    // the press opens or closes a dialog, the release goes to the window that is then in front.
    for (const auto step : {QTest::Press, QTest::Release}) {
        act([=] { QTest::keyEvent(step, frontWindow().windowHandle(), key.key(), key.keyboardModifiers()); });
    }
}

void User::press(const QString& keys)
{
    // Messages are checked before every key, so in "Tab Return" a box raised by Tab fails the test
    // before Return could answer it by accident.
    for (const QString& name : keys.split(u' ')) {
        refuseUnansweredMessages();
        // Qt names the key that Shift+Tab produces Backtab, hence the replacement. Only the first
        // combination of the parsed sequence is used.
        const QKeyCombination combination = QKeySequence(name == "Shift+Tab" ? "Shift+Backtab" : name)[0];
        if (combination.key() == Qt::Key_unknown)
            missing("the key " + name);
        key(combination);
    }
}

void User::type(const QString& text)
{
    for (const QChar character : text) {
        refuseUnansweredMessages();
        act([character] {
            // Letter key codes in Qt are those of the capitals, so 'a' is sent as key 0x41 (Key_A)
            // while the text argument keeps the small 'a' that the field receives.
            QTest::sendKeyEvent(QTest::Click, frontWindow().windowHandle(), Qt::Key(character.toUpper().unicode()),
                                QString(character), Qt::NoModifier);
        });
    }
}

void User::clickAt(QWidget& target, QPoint place, Qt::MouseButton button)
{
    // The press alone may close the window and destroy `target`. So the place is converted to
    // window coordinates beforehand, `target` is not used again, and the release is dropped if the
    // window is gone.
    const QPointer<QWindow> window = target.window()->windowHandle();
    const QPoint inWindow = target.mapTo(target.window(), place);
    act([=] { QTest::mousePress(window, button, {}, inWindow); });
    act([=] {
        if (window)
            QTest::mouseRelease(window, button, {}, inWindow);
    });
}

void User::doubleClickAt(QWidget& target, QPoint place)
{
    // The first click may close the target's screen, or its whole window.
    const QPointer<QWidget> window = target.window();
    // Both clicks are aimed at the window and not at `target`, which the first click may have
    // destroyed while the window lives on.
    const QPoint inWindow = target.mapTo(window, place);
    clickAt(*window, inWindow);
    if (!window || !window->isVisible())
        return;
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval; // It keeps any two clicks this far apart.
    clickAt(*window, inWindow);
}

void User::menu(const QString& pad, const QString& bar)
{
    refuseUnansweredMessages();
    // Both entries are looked up before anything is clicked, so a wrong caption throws with the
    // menu still closed.
    QMenuBar& menuBar = *workspace_.frame().menuBar();
    QAction& padAction = actionOf(menuBar, pad);
    QMenu& popup = *padAction.menu();
    QAction& barAction = actionOf(popup, bar);
    clickAt(menuBar, menuBar.actionGeometry(&padAction).center());
    // The pad is opened by a real click, but the bar is highlighted directly and then chosen with
    // Return, so its position in the popup does not matter.
    act([&] { popup.setActiveAction(&barAction); });
    key(Qt::Key_Return);
}

void User::click(const QString& name, Qt::MouseButton button)
{
    // Page tabs are tried first, then tool buttons anywhere in the frame, then controls of the
    // active screen. Tabs and tool buttons get a left click whatever `button` says. A screen must
    // be active even to click the toolbar, because the search for tabs starts there.
    refuseUnansweredMessages();
    for (QTabBar* tabs : inSight<QTabBar>(activeWindow())) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (tabs->tabText(tab) == name && tabs->isTabVisible(tab))
                return clickAt(*tabs, tabs->tabRect(tab).center());
        }
    }
    for (QToolButton* tool : inSight<QToolButton>(workspace_.frame())) {
        // A control of the active screen with the same name takes precedence over the tool button.
        if (tool->text() == name && !find(name))
            return clickAt(*tool, tool->rect().center());
    }
    clickAt(widget(name), widget(name).rect().center(), button);
}

void User::doubleClick(const QString& name)
{
    refuseUnansweredMessages();
    doubleClickAt(widget(name), widget(name).rect().center());
}

void User::fill(const QString& name, const QString& text)
{
    click(name);
    press("Ctrl+A");
    // Typing replaces the selection made by Ctrl+A. An empty text sends no keys at all, so the
    // selection has to be deleted explicitly.
    text.isEmpty() ? press("Backspace") : type(text);
}

void User::pick(const QString& name, const QString& entry)
{
    click(name);
    refuseUnansweredMessages();
    const auto& combo = dynamic_cast<QComboBox&>(widget(name));
    // The entry must match exactly, and the first of several equal ones is taken. The list must
    // also be showing, which proves that the click really opened it.
    const int index = static_cast<int>(entries(name).indexOf(entry));
    if (index < 0 || !combo.view()->isVisible())
        missing(entry + " in the open list of " + name);
    // A click so soon after the list opened would be taken for the end of the click that opened it.
    act([&] { combo.view()->setCurrentIndex(combo.model()->index(index, 0)); });
    key(Qt::Key_Return);
}

QPoint User::cellCentre(int row, const QString& header) const
{
    // The result is in viewport coordinates, so callers click the viewport and not the grid.
    // Nothing is scrolled here: the row has to be in view already for the click to land on it.
    const QModelIndex cell = grid().model()->index(row, columnOf(header));
    if (!cell.isValid())
        missing(QString("row %1").arg(row));
    return grid().visualRect(cell).center();
}

void User::clickCell(int row, const QString& header)
{
    refuseUnansweredMessages();
    clickAt(*grid().viewport(), cellCentre(row, header));
}

void User::doubleClickCell(int row, const QString& header)
{
    refuseUnansweredMessages();
    doubleClickAt(*grid().viewport(), cellCentre(row, header));
}

void User::clickHeader(const QString& header)
{
    refuseUnansweredMessages();
    QHeaderView& headers = *grid().horizontalHeader();
    const int column = columnOf(header);
    // The middle of the section, 8 pixels below the top: a section at 120 that is 60 wide is
    // clicked at x = 150. The position already allows for horizontal scrolling.
    clickAt(*headers.viewport(), {headers.sectionViewportPosition(column) + headers.sectionSize(column) / 2, 8});
}

void User::doubleClickHeader(const QString& header)
{
    refuseUnansweredMessages();
    QHeaderView& headers = *grid().horizontalHeader();
    const int column = columnOf(header);
    doubleClickAt(*headers.viewport(), {headers.sectionViewportPosition(column) + headers.sectionSize(column) / 2, 8});
}

void User::turnWheel(int steps)
{
    refuseUnansweredMessages();
    QWidget& target = *grid().viewport();
    const QPoint place = target.mapTo(target.window(), target.rect().center());
    // Qt counts 120 units to a wheel step and takes negative ones as downward, so 2 steps become
    // -240.
    const QPoint turn(0, -steps * QWheelEvent::DefaultDeltasPerStep);
    act([&target, place, turn] {
        // Sent to the window and not to the grid, so that Qt itself finds the widget under the
        // pointer, as with a real wheel.
        QWheelEvent event(place, target.window()->mapToGlobal(place), {}, turn, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(target.window()->windowHandle(), &event);
    });
}

namespace {

/// Where a part of the scroll bar lies on it, as its style draws the bar now: an arrow, the slider, the track.
QRect scrollBarPart(const QScrollBar& bar, QStyle::SubControl part)
{
    // The option is filled by hand because the scroll bar's own method for it is protected. The
    // slider's place follows from range, page step and position, so a rectangle is outdated once
    // the grid scrolls.
    QStyleOptionSlider slider;
    slider.initFrom(&bar);
    slider.orientation = bar.orientation();
    slider.minimum = bar.minimum();
    slider.maximum = bar.maximum();
    slider.sliderPosition = bar.sliderPosition();
    slider.sliderValue = bar.value();
    slider.singleStep = bar.singleStep();
    slider.pageStep = bar.pageStep();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &slider, part, &bar);
}

} // namespace

void User::dragSliderToBottom()
{
    refuseUnansweredMessages();
    QScrollBar& bar = *grid().verticalScrollBar();
    const QRect handle = scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
    const QPointer<QWindow> window = bar.window()->windowHandle();
    const QPoint from = bar.mapTo(bar.window(), handle.center());
    // 40 pixels past the end of the bar, so the drag asks for more than the range and the slider
    // stops at its maximum. Both points are fixed before the press, since the slider moves during
    // the drag.
    const QPoint to = bar.mapTo(bar.window(), QPoint(handle.center().x(), bar.height() + 40));
    act([=] { QTest::mousePress(window, Qt::LeftButton, {}, from); });
    act([=] { QTest::mouseMove(window, to); });
    act([=] { QTest::mouseRelease(window, Qt::LeftButton, {}, to); });
}

void User::clickScrollBar(ScrollBarSpot spot)
{
    refuseUnansweredMessages();
    QScrollBar& bar = *grid().verticalScrollBar();
    if (spot == ScrollBarSpot::FootOfTrack)
        return clickTrackAboveFoot(9);
    // The remaining case, the track above the slider, presupposes that the slider has left the
    // top; otherwise there is no such track to click.
    const QPoint place = spot == ScrollBarSpot::UpArrow     ? scrollBarPart(bar, QStyle::SC_ScrollBarSubLine).center()
                         : spot == ScrollBarSpot::DownArrow ? scrollBarPart(bar, QStyle::SC_ScrollBarAddLine).center()
                                                            : scrollBarPart(bar, QStyle::SC_ScrollBarSubPage).center();
    clickAt(bar, place);
}

void User::clickTrackAboveFoot(int pixels)
{
    refuseUnansweredMessages();
    QScrollBar& bar = *grid().verticalScrollBar();
    const QRect groove = scrollBarPart(bar, QStyle::SC_ScrollBarGroove);
    // `bottom()` is the last pixel inside the rectangle, hence the + 1. With a groove from 16 to
    // 215, 1 gives y = 215 and 9 gives 207.
    clickAt(bar, {groove.center().x(), groove.bottom() + 1 - pixels});
}

void User::clickWindow(const QString& title)
{
    refuseUnansweredMessages();
    // Titles are compared as they stand, without trimming. The click goes to the window's content
    // near its top left corner, not to its title bar.
    for (QMdiSubWindow* window : inSight<QMdiSubWindow>(workspace_.frame())) {
        if (window->windowTitle() == title)
            return clickAt(*window->widget(), {4, 4});
    }
    missing("the window " + title);
}

void User::closeBox()
{
    refuseUnansweredMessages();
    act([] { activeWindow().close(); });
}

void User::closeFrame()
{
    act([this] { workspace_.frame().close(); });
}

// Messages

QString User::answer(int button)
{
    // No box is an ordinary result and not an error, so a test can check that an action was silent
    // by comparing with `nothing`.
    QMessageBox* box = openMessage();
    if (!box)
        return nothing;
    // The text is copied before the click, because the box may be gone once it is answered. A box
    // that lacks the button, such as `yes` on one with just OK, throws and stays open.
    QString text = box->text();
    QAbstractButton* target = box->button(QMessageBox::StandardButton(button));
    if (!target)
        missing("that answer to: " + text);
    act([target] { target->click(); });
    return text;
}

QString User::dismiss()
{
    return answer(QMessageBox::Ok);
}

QString User::yes()
{
    return answer(QMessageBox::Yes);
}

QString User::no()
{
    return answer(QMessageBox::No);
}

// Reading

QWidget* User::find(const QString& name) const
{
    // Grids and group boxes are passed over even if they bear the name, so the search goes on to a
    // control that shares it. The first match is returned.
    for (QWidget* each : inSight<QWidget>(activeWindow())) {
        if (each->accessibleName() == name.trimmed() && !qobject_cast<QTableView*>(each) &&
            !each->inherits("QGroupBox"))
            return each;
    }
    return nullptr;
}

QWidget& User::widget(const QString& name) const
{
    if (QWidget* found = find(name))
        return *found;
    missing(name + " on " + screen());
}

QString User::screen() const
{
    return workspace_.active() ? activeWindow().windowTitle() : QString();
}

QString User::focus() const
{
    // This is the focus within the frame, which the frame remembers even while a message box in a
    // window of its own has the keyboard.
    const QWidget* focused = workspace_.frame().focusWidget();
    return focused ? focused->accessibleName() : QString();
}

QString User::shown(const QString& name) const
{
    QWidget* field = &widget(name);
    if (const auto* combo = qobject_cast<QComboBox*>(field))
        return combo->currentText();
    if (const auto* lines = qobject_cast<QPlainTextEdit*>(field))
        return lines->toPlainText();
    // `displayText` gives what the field paints, including the effect of an input mask or echo
    // mode. A control that is no line edit makes the cast throw.
    return dynamic_cast<QLineEdit&>(*field).displayText();
}

QStringList User::entries(const QString& name) const
{
    const auto& combo = dynamic_cast<QComboBox&>(widget(name));
    QStringList texts;
    for (int index = 0; index < combo.count(); ++index)
        texts.append(combo.itemText(index));
    return texts;
}

bool User::sees(const QString& name) const
{
    return find(name) != nullptr;
}

bool User::canUse(const QString& name) const
{
    return sees(name) && widget(name).isEnabled();
}

QStringList User::menuEntries(const QString& pad) const
{
    const QWidget* menu = workspace_.frame().menuBar();
    if (!pad.isEmpty())
        menu = actionOf(*menu, pad).menu();
    QStringList captions;
    for (const QAction* action : menu->actions())
        captions.append(action->text().remove(u'&'));
    return captions;
}

QStringList User::menuKeys(const QString& pad) const
{
    QStringList labels;
    // One label per entry, empty where there is no shortcut, in the same order as
    // `menuEntries(pad)`, so the two lists can be compared by index.
    for (const QAction* action : actionOf(*workspace_.frame().menuBar(), pad).menu()->actions())
        labels.append(action->shortcut().toString(QKeySequence::NativeText));
    return labels;
}

QTableView& User::grid() const
{
    const QList<QTableView*> grids = inSight<QTableView>(activeWindow());
    if (grids.isEmpty())
        missing("a grid on " + screen());
    return *grids.first();
}

int User::columnOf(const QString& header) const
{
    // The index counts hidden columns too, because `headers` lists every column of the model. In
    // "Id|Nombre", "Nombre" is column 1.
    const int column = static_cast<int>(headers().split(u'|').indexOf(header.trimmed()));
    if (column < 0)
        missing("the column " + header);
    return column;
}

QString User::headers() const
{
    QStringList texts;
    for (int column = 0; column < grid().model()->columnCount(); ++column)
        texts.append(grid().model()->headerData(column, Qt::Horizontal).toString().trimmed());
    return texts.join(u'|');
}

QString User::rowText(int row) const
{
    const QAbstractItemModel& model = *grid().model();
    QStringList cells;
    // A negative row, which is what `currentRow` passes when no cell is current, skips the loop
    // and gives an empty text.
    for (int column = 0; row >= 0 && column < model.columnCount(); ++column)
        cells.append(model.index(row, column).data().toString());
    return cells.join(u'|');
}

QStringList User::rows() const
{
    QStringList texts;
    for (int row = 0, count = rowCount(); row < count; ++row)
        texts.append(rowText(row));
    return texts;
}

QString User::currentRow() const
{
    return rowText(grid().currentIndex().row());
}

int User::rowCount() const
{
    return grid().model()->rowCount();
}

QString User::status() const
{
    return workspace_.vltb().isVisible() ? workspace_.vltb().GetMessageValue() : QString();
}

QString User::mode() const
{
    const auto* panel = workspace_.vltb().findChild<QLabel*>("mode");
    // A disabled panel reads as empty, just like a hidden one.
    return panel->isVisible() && panel->isEnabled() ? panel->text().trimmed() : QString();
}

void User::screenshot(const QString& path) const
{
    // Paints the frame and its children; a message box is a separate window and does not appear.
    // The file's suffix decides the image format.
    workspace_.frame().grab().save(path);
}

} // namespace crm
