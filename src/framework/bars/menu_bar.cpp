#include "framework/bars/menu_bar.h"

#include <QMenuBar>

namespace crm {

VLMenuBar::VLMenuBar(std::function<void(const QString&)> handler) : handler_(std::move(handler)) {}

VLMenuBar::~VLMenuBar() = default;

void VLMenuBar::AddPad(const QString& caption, std::vector<VLMenuOption> bars)
{
    pads_.push_back({.caption = caption, .bars = std::move(bars)});
}

void VLMenuBar::AddBar(const QString& padCaption, VLMenuOption bar)
{
    const auto pad = std::ranges::find(pads_, padCaption, &VLMenuOption::caption);
    Q_ASSERT(pad != pads_.end());
    pad->bars.push_back(std::move(bar));
}

void VLMenuBar::Render(QMenuBar& menuBar)
{
    // The pop-ups are built once and kept: one of them may be in the middle of running its bar.
    while (popups_.size() < pads_.size()) {
        const VLMenuOption& pad = pads_[popups_.size()];
        fill(*popups_.emplace_back(std::make_unique<QMenu>(pad.caption, &menuBar)), pad);
    }
    menuBar.clear();
    for (const auto& popup : popups_)
        menuBar.addMenu(popup.get());
}

void VLMenuBar::fill(QMenu& menu, const VLMenuOption& option)
{
    menu.setEnabled(option.enabled);
    for (const VLMenuOption& bar : option.bars) {
        if (bar.caption.isEmpty()) {
            menu.addSeparator();
        } else if (!bar.bars.empty()) {
            fill(*menu.addMenu(bar.caption), bar);
        } else {
            QAction* action = menu.addAction(bar.caption, [this, id = bar.eventId] { handler_(id); });
            action->setEnabled(bar.enabled);
            action->setCheckable(bar.checked);
            action->setChecked(bar.checked);
            // Only shown here. The screen runs it, because a text box has the first claim on Ins and Del.
            action->setShortcut(bar.shortcut);
            action->setShortcutContext(Qt::WidgetShortcut);
        }
    }
}

QString VLMenuBar::eventFor(const QKeySequence& key) const
{
    for (const VLMenuOption& pad : pads_) {
        for (const VLMenuOption& bar : pad.bars) {
            if (bar.enabled && !key.isEmpty() && bar.shortcut == key)
                return bar.eventId;
        }
    }
    return {};
}

} // namespace crm
