#include "framework/controls/page_frame.h"

#include "framework/form/form.h"

#include <QKeyEvent>
#include <QLayout>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace crm {

CVLTab::CVLTab(ControlOwner* owner) : Control(owner, Role::Area), tabs_(new QTabWidget)
{
    tabs_->setFocusPolicy(Qt::NoFocus);
    tabs_->tabBar()->setFocusPolicy(Qt::NoFocus);
    QObject::connect(tabs_, &QTabWidget::currentChanged, tabs_, [this](int tab) {
        if (tab >= 0 && &pageAt(tab) != shown_)
            form().dispatch([&] { turnTo(tab); });
    });
    setWidget(tabs_, {}, {});
}

void CVLTab::VlAddPage(CVLTabPage& page, const QString& caption)
{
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
        page->present_ = false;
        tabs_->removeTab(tabs_->indexOf(page->widget_));
    }
}

void CVLTab::arrangeInside(QLayout* (*arrange)(ControlOwner&))
{
    for (CVLTabPage* page : vlpagemapa)
        page->widget_->setLayout(arrange(*page));
}

CVLTabPage& CVLTab::pageAt(int tab) const
{
    return **std::ranges::find(vlpagemapa, tabs_->widget(tab), &CVLTabPage::widget_);
}

void CVLTab::reveal(CVLTabPage& page)
{
    shown_ = &page;
    tabs_->setCurrentWidget(page.widget_);
}

/// Shows a page because the user asked for it.
void CVLTab::turnTo(int tab)
{
    if (shown_->present_ && !form().focus().leave()) {
        reveal(*shown_);
        return;
    }
    const bool comingBack = tab < tabs_->indexOf(shown_->widget_);
    reveal(pageAt(tab));
    form().pageShown(*shown_);
    shown_->Activate(comingBack);
}

bool CVLTab::previewKey(QKeyEvent& event)
{
    if (event.keyCombination() != (Qt::CTRL | Qt::Key_Tab) || tabs_->count() == 0)
        return false;
    turnTo((tabs_->currentIndex() + 1) % tabs_->count());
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
    const int next = frame_.tabs_->indexOf(widget_) + 1;
    if (!isShown() || next == frame_.tabs_->count())
        return false;
    frame_.turnTo(next);
    return true;
}

/// The earlier pages count as validated. A page with nothing to take the focus leaves it where it was.
void CVLTabPage::Activate(bool comingBack)
{
    std::vector<Control*> own;
    std::ranges::copy_if(form().controls(), std::back_inserter(own),
                         [this](const Control* each) { return &each->owner() == this; });
    const auto first = std::ranges::find_if(own, &Control::IsActive);
    if (first == own.end())
        return;
    Control& target = comingBack && vl_last_focus && vl_last_focus->IsActive() ? *vl_last_focus : **first;
    form().focus().resumeAt(target);
    target.VLSetFocus();
}

} // namespace crm
