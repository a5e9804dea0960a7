/*
 * Coordinates tabbed pages with the form's focus and validation. The frame remembers the page it
 * regards as shown; a tab change to another page goes through turnTo, which asks the focused
 * control to let go, reveals the page, tells the form and activates the page. Activation validates
 * what precedes the frame and then focuses a control. Code that merely wants a page in sight calls
 * reveal, which skips all of this.
 */
#include "framework/controls/page_frame.h"

#include "framework/form/form.h"
#include "platform/ui/wrapping_tabs.h"

#include <QKeyEvent>
#include <QLayout>

#include <algorithm>

namespace crm {

CVLTab::CVLTab(ControlOwner* owner) : Control(owner, Role::Area), tabs_(new WrappingTabs)
{
    QObject::connect(&tabs_->pages(), &QTabWidget::currentChanged, tabs_, [this](int tab) {
        // reveal sets shown_ before it switches the tab, so its own signal finds nothing to do
        // here.
        if (tab >= 0 && &pageAt(tab) != shown_)
            form().dispatch([&] { turnTo(tab); });
    });
    setWidget(tabs_, {}, {});
}

void CVLTab::VlAddPage(CVLTabPage& page, const QString& caption)
{
    // The page is listed and marked as shown before its tab exists, because adding the first tab
    // already signals a change of page.
    vlpagemapa.push_back(&page);
    if (!shown_)
        shown_ = &page;
    tabs_->addTab(page.widget_, caption);
}

CVLTabPage* CVLTab::VlPages(int logicalPage) const
{
    const bool exists = logicalPage >= 1 && logicalPage <= std::ssize(vlpagemapa);
    return exists && vlpagemapa[logicalPage - 1]->present_ ? vlpagemapa[logicalPage - 1] : nullptr;
}

void CVLTab::VlRemovePage(int logicalPage)
{
    if (CVLTabPage* page = VlPages(logicalPage)) {
        // Must precede removeTab: if that makes another tab current, turnTo sees that the old page
        // is gone and does not ask it to give up the focus. The page stays in the list, so after
        // removing page 2 of 3, VlPages(3) still finds the third.
        page->present_ = false;
        tabs_->removeTab(tabs_->pages().indexOf(page->widget_));
    }
}

void CVLTab::arrangeInside(QLayout* (*arrange)(ControlOwner&))
{
    for (CVLTabPage* page : vlpagemapa)
        page->widget_->setLayout(arrange(*page));
}

CVLTabPage& CVLTab::pageAt(int tab) const
{
    // The tab must exist, as the result of the search is dereferenced unchecked.
    return **std::ranges::find(vlpagemapa, tabs_->pages().widget(tab), &CVLTabPage::widget_);
}

void CVLTab::reveal(CVLTabPage& page)
{
    shown_ = &page;
    tabs_->pages().setCurrentWidget(page.widget_);
}

/// Shows a page because the user asked for it.
void CVLTab::turnTo(int tab)
{
    // A click has already switched the tab by now, so a refusal has to switch it back.
    if (shown_->present_ && !form().focus().leave()) {
        reveal(*shown_);
        return;
    }
    // Worked out before reveal replaces shown_. A removed page has index -1, so leaving it never
    // counts as coming back.
    const bool comingBack = tab < tabs_->pages().indexOf(shown_->widget_);
    reveal(pageAt(tab));
    form().pageShown(*shown_);
    shown_->Activate(comingBack);
}

/// Validates the screen's controls of this level that follow the frame.
bool CVLTab::CompleteLevel(int level)
{
    const std::vector<Control*>& controls = form().controls();
    // Starts at the frame itself and stops at the first control that fails; those of other owners
    // or levels are passed over.
    return std::all_of(std::ranges::find(controls, this), controls.end(), [&](Control* each) {
        return &each->owner() != &owner() || each->vl_level != level || form().validate(*each);
    });
}

bool CVLTab::previewKey(QKeyEvent& event)
{
    if (event.keyCombination() != (Qt::CTRL | Qt::Key_Tab) || tabs_->pages().count() == 0)
        return false;
    // Wraps around: from the last of three tabs, (2 + 1) % 3 is 0. The check for no tabs above
    // also prevents a division by zero.
    turnTo((tabs_->pages().currentIndex() + 1) % tabs_->pages().count());
    return true;
}

CVLTabPage::CVLTabPage(CVLTab& frame, const QString& caption) : frame_(frame), widget_(new QWidget)
{
    frame.VlAddPage(*this, caption);
}

void CVLTabPage::SaveFocus(Control& control)
{
    vl_last_focus = &control;
    frame_.reveal(*this);
}

bool CVLTabPage::ActivateNextPage()
{
    const int next = frame_.tabs_->pages().indexOf(widget_) + 1;
    // Refuses on the last tab too, which tells the caller that no page follows.
    if (!isShown() || next == frame_.tabs_->pages().count())
        return false;
    frame_.turnTo(next);
    return true;
}

/// What stands before the frame is validated, while the earlier pages count as validated. A page with nothing to take
/// the focus leaves it where it was.
void CVLTabPage::Activate(bool comingBack)
{
    // In INS mode the page starts from its first control even when the user comes back.
    Control* target = controlToFocus(comingBack && form().mode() != Mode::INS);
    if (!target || !form().focus().ValidObj2(frame_))
        return;
    form().focus().resumeAt(*target);
    target->VLSetFocus();
}

/// The first that can take the focus or, coming back, the nearest to the one that last had it.
Control* CVLTabPage::controlToFocus(bool comingBack)
{
    Control* target = nullptr;
    // With A, B and C on the page and B focused last, the target moves from A to B and stops. If B
    // is inactive it stays A, and if A is too, C is taken.
    bool advancing = comingBack && vl_last_focus;
    for (Control* control : form().controls()) {
        if (&control->owner() == this && control->IsActive() && (advancing || !target))
            target = control;
        if (control == vl_last_focus)
            advancing = false;
    }
    return target;
}

} // namespace crm
