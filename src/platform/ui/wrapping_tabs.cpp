/*
 * Wraps tabs by giving each extra row a bar with the full set of tabs and hiding those that belong
 * to other rows. Resizing, a change of the current page and adding or removing a tab all lead to
 * wrap(), which works out the rows from the stored widths. A tab has the same index in the widths,
 * in every bar and in the pages, so these must change together.
 */
#include "platform/ui/wrapping_tabs.h"

#include <QBoxLayout>
#include <QEvent>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QTabBar>

namespace crm {

namespace {

/// A row of tabs of which none is the current one.
class BackRow final : public QTabBar {
public:
    BackRow()
    {
        setFocusPolicy(Qt::NoFocus);
        setExpanding(false);
        setDrawBase(false);
    }

private:
    // QTabBar keeps a current tab of its own, so the selected look is taken away here, just before
    // drawing.
    void initStyleOption(QStyleOptionTab* option, int tab) const override
    {
        QTabBar::initStyleOption(option, tab);
        option->state &= ~QStyle::State_Selected;
        option->selectedPosition = QStyleOptionTab::NotAdjacent;
    }
};

void showOnlyRow(QTabBar& bar, const std::vector<int>& rowOfTab, int row)
{
    for (int tab = 0; tab < bar.count(); ++tab) {
        // Qt forgets a pending layout when told what it already knows.
        if (const bool shown = rowOfTab[tab] == row; bar.isTabVisible(tab) != shown)
            bar.setTabVisible(tab, shown);
    }
}

} // namespace

WrappingTabs::WrappingTabs() : pages_(new QTabWidget)
{
    pages_->setFocusPolicy(Qt::NoFocus);
    pages_->tabBar()->setFocusPolicy(Qt::NoFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(pages_);
    connect(pages_, &QTabWidget::currentChanged, this, &WrappingTabs::wrap);
    pages_->findChild<QStackedWidget*>()->installEventFilter(this);
}

bool WrappingTabs::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        layOutHiddenPages();
    return false;
}

/// The pages not in sight are laid out as they would be shown, so that what they hold knows the room it will have.
void WrappingTabs::layOutHiddenPages()
{
    const QWidget& stack = *pages_->findChild<QStackedWidget*>();
    for (int tab = 0; tab < pages_->count(); ++tab) {
        QWidget& page = *pages_->widget(tab);
        if (&page == pages_->currentWidget())
            continue;
        page.setGeometry(stack.contentsRect());
        if (QLayout* layout = page.layout())
            layout->setGeometry(page.rect());
    }
}

void WrappingTabs::addTab(QWidget* page, const QString& caption)
{
    QTabBar ruler;
    ruler.addTab(caption);
    tabWidths_.push_back(ruler.sizeHint().width());
    for (QTabBar* row : backRows_)
        row->addTab(caption);
    pages_->addTab(page, caption);
    wrap();
}

void WrappingTabs::removeTab(int tab)
{
    // The widths and back rows change before pages_, because its currentChanged signal can run
    // wrap() in the middle of the removal.
    tabWidths_.erase(tabWidths_.begin() + tab);
    for (QTabBar* row : backRows_)
        row->removeTab(tab);
    pages_->removeTab(tab);
    wrap();
}

// Fills rows from the left: widths 80, 90 and 60 in a width of 200 give rows 0, 0 and 1, as 230
// would not fit. A tab wider than the widget still gets a row, and until the widget has been sized
// all tabs share row 0.
std::vector<int> WrappingTabs::rowOfEachTab() const
{
    std::vector<int> rows;
    int row = 0;
    int taken = 0;
    for (const int tabWidth : tabWidths_) {
        if (taken > 0 && taken + tabWidth > width() && testAttribute(Qt::WA_Resized)) {
            ++row;
            taken = 0;
        }
        taken += tabWidth;
        rows.push_back(row);
    }
    return rows;
}

QTabBar& WrappingTabs::backRow(std::size_t index)
{
    if (index == backRows_.size()) {
        QTabBar* row = backRows_.emplace_back(new BackRow);
        for (int tab = 0; tab < pages_->count(); ++tab)
            row->addTab(pages_->tabText(tab));
        // A click is used, not currentChanged, since the clicked tab may already be the hidden
        // current one of this bar.
        connect(row, &QTabBar::tabBarClicked, pages_, &QTabWidget::setCurrentIndex);
        static_cast<QBoxLayout*>(layout())->insertWidget(static_cast<int>(index), row);
    }
    return *backRows_[index];
}

// The row of the current tab goes to the bar of pages_, the others to back rows above it in order.
// With three rows and the current tab in row 1, rows 0 and 2 take back rows 0 and 1.
void WrappingTabs::wrap()
{
    const std::vector<int> rowOfTab = rowOfEachTab();
    std::size_t used = 0;
    for (int row = 0; !rowOfTab.empty() && row <= rowOfTab.back(); ++row)
        showOnlyRow(row == rowOfTab[pages_->currentIndex()] ? *pages_->tabBar() : backRow(used++), rowOfTab, row);
    for (std::size_t index = 0; index < backRows_.size(); ++index)
        backRows_[index]->setVisible(index < used);
}

} // namespace crm
