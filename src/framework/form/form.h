#pragma once

#include "framework/bars/menu_bar.h"
#include "framework/form/focus_walk.h"
#include "framework/form/levels.h"
#include "shell/data/statement.h"

#include <map>
#include <memory>

class QLayout;

namespace crm {

class ScreenWindow;

/// The base of every screen: its window, controls, mode, levels, events, keys and ways of closing.
///
/// A screen declares its controls as members and wires them in its constructor. `Workspace` then opens it.
class VLForm : public ControlOwner {
public:
    enum class Border { Sizable, Dialog, None };

    struct Options {
        char prefix = 'W'; ///< Of its statements' names.
        int object = 0;
        QString caption;
        int level = 2;
        Border border = Border::Sizable;
        bool centred = true;
        bool formToolbar = false;
    };

    VLForm(const VLForm&) = delete;
    VLForm& operator=(const VLForm&) = delete;
    virtual ~VLForm();

    /// Shows the screen over all others and returns when it has closed.
    void runModal();
    /// Closes the screen as the user does, unless a level refuses to be left.
    void QueryUnload();
    /// Closes the screen at once. It is destroyed later, when the event in hand has returned.
    void ReleaseAll();
    bool isReleased() const { return released_; }
    bool isActive() const;

    Mode mode() const { return vl_mode; }
    /// Sets the mode and shows it. "DSP" is never left.
    void SaveMode(Mode mode);

    /// Runs the command with this event id, whatever its case; false when the screen has none.
    bool MB_Local_Run(const QString& eventId);
    /// Runs an action as a named event, and then `FormRefresh`, which waits while the action runs.
    void runEvent(const QString& name, const Action& action);
    /// Runs a handler of the user's input: no exception escapes it, and the focus is in order after it.
    void dispatch(const Action& handler);

    /// A statement under a name of this screen's own.
    Statement declare(const QString& sql, OnFailure onFailure = OnFailure::Report) const;

    VLForm& form() final { return *this; }
    FocusWalk& focus() { return focus_; }
    const std::vector<Control*>& controls() const { return focus_.controls(); }
    ScreenWindow& window() const { return *window_; }
    QWidget* content() const;

    const int vl_top_level;

protected:
    explicit VLForm(Options options);

    // The commands of the menus, the toolbar and the keys.

    virtual void DoEnter() {}
    virtual void DoRefresh() {}
    virtual void DoDelete() {}
    virtual void DoPrompt() {}
    virtual void DoFirst() {}
    virtual void DoPrevious() {}
    virtual void DoNext() {}
    virtual void DoLast() {}
    void DoHelp() const;

    /// Adds or replaces the command of an event id.
    void addCommand(const QString& eventId, Action action);
    /// Makes a key raise an event id while the screen is active.
    void bindKey(QKeyCombination key, const QString& eventId);

    // Hooks.

    /// Lays the controls out, once all are declared.
    virtual QLayout* arrange();
    /// The first activation: loads what the screen shows and places the focus.
    virtual void start() { focus_.SetFocus(); }
    /// Every activation.
    virtual void Activate();
    /// Brings the screen up to date after an event.
    virtual void FormRefresh() {}
    /// The last moment before the user closes the screen.
    virtual void beforeClosing() {}
    /// Before the walk towards a control that is to get the focus; false ends it.
    virtual bool beforeEntering(Control&) { return true; }
    virtual bool validate(Control& control) { return control.ValidObj(); }
    /// The leaving rule of a level; false keeps the user in it.
    virtual bool AfterAllLevels(int) { return true; }
    /// The user has left a field with another value than it had.
    virtual void fieldChanged(Control&) {}
    /// The user has turned to a page of the page frame.
    virtual void pageShown(ControlOwner&) {}
    /// The focus has come to a grid, or the user has clicked in it.
    virtual void gridUsed() {}
    /// The user has pressed Enter on a row of a grid or double-clicked it.
    virtual void rowChosen() {}

    /// Asks before the user's changes to the level and its direct sublevels are dropped; false to keep them.
    bool CanExitRec(int level, const QString& question);
    /// Every control counts as saved, and what it shows as its old value.
    void UpdForm();
    bool inEvent() const { return vl_in_event; }
    /// Whether the running event has this name, alone or after a "." or a "_".
    bool InRoutine(const QString& name) const;

    VLMenuBar vlmenubar;
    LevelTree levels;
    Mode vl_mode = Mode::UPD;
    int vl_curr_level;

private:
    friend class CVlSubFile;
    friend class CVLTab;
    friend class Field;
    friend class FocusWalk;
    friend class Workspace;

    void addStandardCommands();
    bool InitLevels(int level);
    /// Runs the leaving rules of the levels left on the way from one to another; -1 is out of the screen.
    bool AfterLevel(int from, int to);
    bool KeyPress(QKeyEvent& event);
    bool moveFocusByKey(QKeyCombination key);
    bool MouseDown(QWidget& target, QMouseEvent& event);
    Control* controlAt(const QWidget* widget) const;

    Options options_;
    std::unique_ptr<ScreenWindow> window_;
    FocusWalk focus_{*this};
    std::map<QString, Action> commands_;
    std::map<int, QString> keys_;
    QString vl_currentevent;
    bool vl_in_event = false;
    bool released_ = false;
};

} // namespace crm
