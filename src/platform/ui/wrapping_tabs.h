#pragma once

#include <QTabWidget>

#include <vector>

namespace crm {

/// Tabbed pages whose tabs wrap into several rows when they do not fit. The row of the current tab touches the pages.
class WrappingTabs final : public QWidget {
public:
    WrappingTabs();

    /// Tabs are added and removed through this class, not through it.
    QTabWidget& pages() const { return *pages_; }
    void addTab(QWidget* page, const QString& caption);
    void removeTab(int tab);

private:
    void resizeEvent(QResizeEvent*) override { wrap(); }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void layOutHiddenPages();
    void wrap();
    std::vector<int> rowOfEachTab() const;
    QTabBar& backRow(std::size_t index);

    QTabWidget* pages_;
    std::vector<int> tabWidths_;
    std::vector<QTabBar*> backRows_; ///< Each has every tab, and shows those of one row.
};

} // namespace crm
