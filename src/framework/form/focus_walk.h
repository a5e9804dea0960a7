#pragma once

#include "framework/form/control.h"

#include <vector>

namespace crm {

/// 1 for the arrow keys that lead on, -1 for those that lead back, 0 for any other key.
int arrowStep(const QKeyEvent& event);

/// Decides where a screen's focus goes; Qt follows.
///
/// Before a control gets the focus, every control between the last validated one and it is validated in order, and
/// the first that refuses gets the focus instead. Going back makes the later controls count as not validated again.
/// Buttons take the focus without any of this.
class FocusWalk {
public:
    explicit FocusWalk(VLForm& form) : form_(form) {}

    void add(Control& control);
    const std::vector<Control*>& controls() const { return controls_; }
    Control* current() const { return current_; }

    /// False when the focus ended up somewhere else.
    bool enter(Control& target, Arrival arrival = Arrival::ByCode);
    /// To the first control that can take the focus.
    void SetFocus();
    Control* firstActive() const;
    void next(Arrival arrival);
    void previous();
    /// To the next or the previous control; false when the key is no arrow.
    bool stepByArrow(const QKeyEvent& event);
    /// From a button back to the control that had the focus before it.
    void RestoreFocus();
    /// Tells the current control that the user is done with it; false when it does not let go.
    bool leave();

    /// Validates what is still to be validated before the target. After a refusal the focus is on the control that
    /// refused, or on the nearest before it that can take it; when there is none the screen has closed.
    bool ValidObj2(const Control& target);
    /// Validates one control at once, as after a pick in a drop-down list.
    bool validateNow(Control& control);
    /// The next walk starts at this control, or earlier.
    void revalidateFrom(const Control& control);
    /// The next walk starts exactly at this control.
    void resumeAt(const Control& control) { vl_lastvld = placeOf(control); }
    /// The next walk starts at the first control.
    void restart() { vl_lastvld = 0; }

    /// Puts Qt's focus where ours is, after moving ours off a control that can no longer hold it.
    void settle();

private:
    int placeOf(const Control& control) const;
    int count() const { return static_cast<int>(controls_.size()); }
    bool enterLevelOf(Control& target);
    void giveFocus(Control& target, Arrival arrival);
    void returnTo(int place);
    void advanceFrom(int place, Arrival arrival);

    VLForm& form_;
    std::vector<Control*> controls_;
    Control* current_ = nullptr;
    Control* vl_last_focus = nullptr; ///< The last control other than a button that had the focus.
    int vl_lastvld = 0;               ///< How many controls, from the first, count as validated.
};

} // namespace crm
