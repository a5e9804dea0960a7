/*
 * Keeps the ordered list of a screen's controls, the current one, and the mark vl_lastvld up to
 * which they count as validated. Moves end in enter(), which asks the old control to let go,
 * validates up to the target, changes the level and then gives the focus. A refusal on the way
 * sends the focus back through returnTo(). Rules and handlers can close the screen or move the
 * focus themselves, so the state is checked again after they run.
 */
#include "framework/form/focus_walk.h"

#include "framework/form/form.h"
#include "shell/data/error_routine.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace crm {

namespace {

bool isButton(const Control* control)
{
    return control->role() == Control::Role::Button;
}

bool isTabStop(const Control* control)
{
    return control->IsActive() && control->owner().isShown();
}

} // namespace

int arrowStep(const QKeyEvent& event)
{
    const int key = event.key();
    return key == Qt::Key_Down || key == Qt::Key_Right ? 1 : key == Qt::Key_Up || key == Qt::Key_Left ? -1 : 0;
}

void FocusWalk::add(Control& control)
{
    // Fields go in before the first button and buttons at the end: adding field C to A, B, button
    // X gives A, B, C, X.
    controls_.insert(isButton(&control) ? controls_.end() : std::ranges::find_if(controls_, isButton), &control);
}

int FocusWalk::placeOf(const Control& control) const
{
    return static_cast<int>(std::ranges::find(controls_, &control) - controls_.begin());
}

bool FocusWalk::enter(Control& target, Arrival arrival)
{
    // A control that already has the focus is not asked to let go of it.
    if (form_.isReleased() || (&target != current_ && !leave()))
        return false;
    // The order matters: the level changes only after everything before the target has passed.
    if (!isButton(&target) && !(form_.beforeEntering(target) && ValidObj2(target) && enterLevelOf(target)))
        return false;
    // A rule on the way may just have disabled it.
    if (!target.IsActive()) {
        // The search starts behind the target, and the result is false even if another control
        // takes the focus.
        advanceFrom(placeOf(target), Arrival::Stepping);
        return false;
    }
    giveFocus(target, arrival);
    // SaveFocus(), settle() or GotFocus() may have moved the focus on or closed the screen.
    return current_ == &target && !form_.isReleased();
}

bool FocusWalk::enterLevelOf(Control& target)
{
    if (target.vl_level != form_.vl_curr_level && !target.owner().CompleteLevel(form_.vl_curr_level)) {
        // The level stays open, so the next move checks it again.
        if (!form_.isReleased() && target.IsActive())
            giveFocus(target, Arrival::ByCode);
        return false;
    }
    // AfterLevel() can refuse as well; vl_curr_level then keeps its old value.
    if (!form_.AfterLevel(form_.vl_curr_level, target.vl_level))
        return false;
    form_.vl_curr_level = target.vl_level;
    return true;
}

void FocusWalk::giveFocus(Control& target, Arrival arrival)
{
    current_ = &target;
    target.owner().SaveFocus(target);
    if (!isButton(&target))
        vl_last_focus = &target;
    // Qt's focus is moved before GotFocus() runs, so the control's handler finds it in place.
    settle();
    target.GotFocus(arrival);
}

bool FocusWalk::leave()
{
    return !current_ || current_->LostFocus();
}

Control* FocusWalk::firstActive() const
{
    const auto first = std::ranges::find_if(controls_, isTabStop);
    return first == controls_.end() ? nullptr : *first;
}

void FocusWalk::SetFocus()
{
    if (Control* first = firstActive())
        enter(*first);
}

void FocusWalk::RestoreFocus()
{
    // Does nothing unless a button has the focus and the earlier control can still take it.
    if (current_ && isButton(current_) && vl_last_focus && vl_last_focus->IsActive())
        enter(*vl_last_focus);
}

void FocusWalk::next(Arrival arrival)
{
    // Without a current control the walk starts at -1, so place 0 is the first one looked at.
    if (leave())
        advanceFrom(current_ ? placeOf(*current_) : -1, arrival);
}

/// Each control is validated before the next is looked at, since its rule may enable or show that one.
void FocusWalk::advanceFrom(int place, Arrival arrival)
{
    ControlOwner* const page = place >= 0 ? &controls_[place]->owner() : nullptr;
    while (++place < count()) {
        Control& candidate = *controls_[place];
        // Only a Forward move that is about to cross to another owner turns the page; an arrow key
        // passes straight over.
        if (page && arrival == Arrival::Forward && &candidate.owner() != page && page->ActivateNextPage()) {
            if (current_->owner().isShown())
                return;
            arrival = Arrival::Stepping; // The new page has nothing to take the focus, which stops after the frame.
        }
        // ValidObj2() stops short of the candidate, whose own rule runs only when the walk goes
        // past it.
        if (!isButton(&candidate) && candidate.widget() && !ValidObj2(candidate))
            return;
        if (isTabStop(&candidate)) {
            enter(candidate, arrival);
            return;
        }
    }
    // Past the last control the walk starts over at the first that can take the focus.
    SetFocus();
}

void FocusWalk::previous()
{
    const int start = current_ ? placeOf(*current_) : 0;
    for (int steps = 1; steps <= count(); ++steps) {
        // Adding the count keeps the index from going negative: with 5 controls, one step back
        // from 0 gives (0 - 1 + 5) % 5 = 4. The last step comes back to the start itself.
        Control* candidate = controls_[(start - steps + count()) % count()];
        if (isTabStop(candidate)) {
            enter(*candidate, Arrival::Stepping);
            return;
        }
    }
}

bool FocusWalk::stepByArrow(const QKeyEvent& event)
{
    const int step = arrowStep(event);
    if (step > 0)
        next(Arrival::Stepping);
    else if (step < 0)
        previous();
    return step != 0;
}

bool FocusWalk::ValidObj2(const Control& target)
{
    const int end = placeOf(target);
    // The mark moves up after each pass, so a refusal leaves it at the control that refused.
    for (int place = vl_lastvld; place < end; vl_lastvld = ++place) {
        Control& control = *controls_[place];
        const bool passed = !control.owner().isPresent() || form_.validate(control);
        if (form_.isReleased())
            return false;
        if (!passed) {
            returnTo(place);
            return false;
        }
    }
    // Also lowers the mark on the way back: from 5 to a target at place 2 it becomes 2, and places
    // 2, 3 and 4 are validated again later.
    vl_lastvld = end;
    return true;
}

bool FocusWalk::validateNow(Control& control)
{
    const int place = placeOf(control);
    if (!ValidObj2(control))
        return false;
    if (!form_.validate(control)) {
        returnTo(place);
        return false;
    }
    // Counts the control itself as validated, which ValidObj2() alone does not.
    vl_lastvld = place + 1;
    return true;
}

void FocusWalk::returnTo(int place)
{
    // The control that refused may itself be unable to take the focus, so the nearest one before
    // it is sought.
    while (place >= 0 && !controls_[place]->IsActive())
        --place;
    // The target lies at or before the mark, so entering it runs no rule a second time.
    if (place >= 0)
        enter(*controls_[place]);
    else if (!databaseOutOfReach()) // Then it is the server that refused, and the user may try again.
        form_.ReleaseAll();
}

void FocusWalk::revalidateFrom(const Control& control)
{
    vl_lastvld = std::min(vl_lastvld, placeOf(control));
}

void FocusWalk::settle()
{
    if (!form_.isActive())
        return;
    if (current_ && !(current_->isEnabled() && current_->isVisible())) {
        // current_ is cleared first; otherwise enter() would ask the disabled or hidden control to
        // let go, and it could refuse.
        const int place = placeOf(*std::exchange(current_, nullptr));
        advanceFrom(place, Arrival::Stepping);
        return;
    }
    // With no current control in sight, the content widget takes the keys.
    QWidget* wanted = current_ && current_->owner().isShown() ? current_->widget() : form_.content();
    const QWidget* actual = wanted->window()->focusWidget();
    // A control may pass the focus on to a part of itself, as a grid does to the cell being edited.
    const bool isPassedOn = wanted != form_.content() && actual && !actual->isHidden() && wanted->isAncestorOf(actual);
    // Focus on a visible inner part of the control is left alone, or an edit in progress there
    // would lose it.
    if (actual != wanted && !isPassedOn)
        wanted->setFocus();
}

} // namespace crm
