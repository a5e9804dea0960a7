#pragma once

#include "framework/form/workspace.h"
#include "support/printers.h"
#include "support/screens/event_loop_fiber.h"

#include <QStringList>

class QTableView;

namespace crm {

/// Works the real program with real key and mouse events, and reads what is on its screen.
///
/// Controls go by their accessible names: a label, a caption or a tool tip. Every message must be answered with
/// `dismiss`, `yes` or `no` before the next action; one that is not fails the test.
class User {
public:
    /// Starts with the main window open.
    User();
    /// Starts with this program in place of the main window.
    explicit User(Action mainProgram);
    ~User();

    // Acting

    /// Calls an entry program, or anything else, from the event loop.
    void open(Action entryProgram);
    void menu(const QString& pad, const QString& bar);
    /// Keys as in "Tab", "Return", "Esc", "Shift+Tab", "Ctrl+End", "F4", separated by blanks.
    void press(const QString& keys);
    void type(const QString& text);
    /// A button, a field or a page tab of the active screen, or a button of the form toolbar.
    void click(const QString& name, Qt::MouseButton button = Qt::LeftButton);
    void doubleClick(const QString& name);
    /// Clicks a field and types over what it holds.
    void fill(const QString& name, const QString& text);
    /// Opens a drop-down list and clicks an entry.
    void pick(const QString& name, const QString& entry);
    void clickCell(int row, const QString& header);
    void doubleClickCell(int row, const QString& header);
    void clickHeader(const QString& header);
    /// Two clicks on a header, as quick as a double click.
    void doubleClickHeader(const QString& header);
    /// Turns the wheel over the grid in sight; a positive number of steps turns it down.
    void turnWheel(int steps);
    /// Drags the slider of the grid's scroll bar in sight from where it is to below the bar's end.
    void dragSliderToBottom();
    enum class ScrollBarSpot { UpArrow, DownArrow, AboveSlider, FootOfTrack };
    /// Clicks the scroll bar of the grid in sight: an arrow, the track above the slider, or a few pixels above the
    /// track's foot, which may be the slider's own once it is near the bottom.
    void clickScrollBar(ScrollBarSpot spot);
    /// Clicks the track of the grid's scroll bar in sight this many pixels above its foot, 1 being its last pixel.
    void clickTrackAboveFoot(int pixels);
    /// Clicks a free spot of an open screen's window.
    void clickWindow(const QString& title);
    void closeBox();
    void closeFrame();

    // Messages. Each returns the text of the box that it answered, or `nothing`.

    static inline const QString nothing = "(no message)";
    QString dismiss();
    QString yes();
    QString no();

    // Reading

    /// The title of the active screen.
    QString screen() const;
    QString focus() const;
    /// The text of a field.
    QString shown(const QString& name) const;
    QStringList entries(const QString& name) const;
    bool sees(const QString& name) const;
    bool canUse(const QString& name) const;
    /// The pads of the menu bar, or the bars of one pad.
    QStringList menuEntries(const QString& pad = {}) const;
    /// The key labels of the bars of a pad, as the menu shows them.
    QStringList menuKeys(const QString& pad) const;

    /// Of the grid in sight. A row reads "1|Asunción|Central".
    QStringList rows() const;
    QString headers() const;
    QString currentRow() const;
    int rowCount() const;

    /// The panels of the status toolbar; empty while it is hidden.
    QString status() const;
    QString mode() const;

    /// The widget of a control in sight, for what the above do not cover.
    QWidget& widget(const QString& name) const;
    QTableView& grid() const;
    void screenshot(const QString& path) const;

    /// Opens the modeless screen of this class and gives it.
    template <class Screen>
    Screen& show()
    {
        open(showScreen<Screen>);
        return dynamic_cast<Screen&>(*workspace_.active());
    }

protected:
    void act(const Action& action);
    void key(QKeyCombination key);
    void clickAt(QWidget& target, QPoint place, Qt::MouseButton button = Qt::LeftButton);
    void doubleClickAt(QWidget& target, QPoint place);

private:
    /// Applies the program's theme before its first window is made.
    struct Theme {
        Theme();
    };

    void refuseUnansweredMessages();
    QString answer(int button);
    QWidget* find(const QString& name) const;
    int columnOf(const QString& header) const;
    QPoint cellCentre(int row, const QString& header) const;
    QString rowText(int row) const;

    Theme theme_;
    Workspace workspace_;
    EventLoopFiber program_;
};

} // namespace crm
