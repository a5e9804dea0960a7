#pragma once

#include "framework/form/mode.h"

#include <QPointer>
#include <QString>

#include <functional>

class QKeyEvent;
class QLabel;
class QLayout;
class QMouseEvent;
class QWidget;

namespace crm {

class Column;
class Control;
class VLForm;

using Action = std::function<void()>;

/// How the focus comes to a control.
enum class Arrival {
    ByCode,
    Forward,  ///< By Tab or Enter.
    Stepping, ///< By Shift+Tab or an arrow key.
    ByMouse,
};

/// What holds controls: a screen, or a page of its page frame.
class ControlOwner {
public:
    virtual VLForm& form() = 0;

    /// False while its controls are out of sight.
    virtual bool isShown() const { return true; }
    /// False once it has been taken off the screen; its controls then take part in nothing.
    virtual bool isPresent() const { return true; }
    /// One of its controls is about to get the focus.
    virtual void SaveFocus(Control&) {}
    /// Tab or Enter leaves its last control. True when that showed another page.
    virtual bool ActivateNextPage() { return false; }
    /// The focus is leaving this level for one of its controls. False, after saying why, while the level is incomplete.
    virtual bool CompleteLevel(int) { return true; }

protected:
    ~ControlOwner() = default;
};

/// A member of a screen. The screen speaks to all of them through this interface, in the order of their declaration,
/// which is also the order of validation, of the focus and of the layout; buttons come last.
class Control {
public:
    /// What the layout makes of a control.
    enum class Role { Field, Group, Area, Button };

    /// Where the layout puts it.
    struct Placement {
        bool beside = false;            ///< To the right of the previous field or group instead of below it.
        int width = 0;                  ///< In characters; 0 for the widget's own width.
        bool widthFromRowStart = false; ///< Beside another field, the width counts from the start of the row.
        const Column* above = nullptr;  ///< The column over which a list's filter stands.
        QString hint;                   ///< In a form, a few words after it.
    };

    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    // The control interface.

    /// Whether it can take the focus now.
    virtual bool IsActive() const;
    /// Checks the control as the focus passes it. False refuses, after saying why.
    virtual bool ValidObj() { return true; }
    /// A level starts; false closes the screen.
    virtual bool InitLevel(int) { return true; }
    /// The screen has loaded a record: what the control shows now is its old value.
    virtual void LoadOld() {}
    virtual void GotFocus(Arrival) {}
    /// False keeps the focus here, after saying why.
    virtual bool LostFocus() { return true; }
    /// A key, while the control has the focus and before the screen sees it. True consumes it.
    virtual bool KeyPress(QKeyEvent&) { return false; }
    /// A key, wherever the focus is. True consumes it.
    virtual bool previewKey(QKeyEvent&) { return false; }
    /// A mouse press, before the widget gets it. True consumes it.
    virtual bool MouseDown(QWidget& target, QMouseEvent& event);

    virtual void GetSelected() {}
    virtual void CutSelected() {}
    virtual void PutSelected() {}
    virtual void SelectAll() {}
    virtual void DelSelected() {}

    /// Lays out what a control holds, in the manner of its screen.
    virtual void arrangeInside(QLayout* (*)(ControlOwner&)) {}

    /// Moves the focus here, validating the controls on the way.
    void VLSetFocus();
    bool hasFocus() const;

    bool isEnabled() const { return enabled_; }
    bool isVisible() const { return visible_; }
    void setEnabled(bool enabled);
    void setVisible(bool visible);
    /// While the condition holds the focus passes over the control, although it stays enabled.
    void skipWhen(std::function<bool()> condition) { vl_noacc_cond = std::move(condition); }

    VLForm& form() const { return owner_.form(); }
    ControlOwner& owner() const { return owner_; }
    Role role() const { return role_; }
    const Placement& placement() const { return placement_; }
    /// Null for a control that shows nothing.
    QWidget* widget() const;
    QLabel* label() const;

    int vl_level;
    /// False from a change by the user until the record is written or the change discarded.
    bool vl_field_saved = true;

protected:
    Control(ControlOwner* owner, Role role);

    /// Takes the widget over. `name` is what a screen reader calls it.
    void setWidget(QWidget* widget, const QString& name, Placement placement);
    void setLabel(const QString& caption);

private:
    ControlOwner& owner_;
    Role role_;
    Placement placement_;
    QPointer<QWidget> widget_;
    QPointer<QWidget> label_;
    bool enabled_ = true;
    bool visible_ = true;
    std::function<bool()> vl_noacc_cond;
};

} // namespace crm
