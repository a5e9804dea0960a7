#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QMenu;
class QMenuBar;

namespace crm {

/// One entry of a menu: a pad of the menu bar, a bar of a pop-up or, with no caption, a separator.
struct VLMenuOption {
    QString caption; ///< "&" marks the access key; a caption without one has none.
    QString eventId; ///< Raised when the bar is chosen.
    QKeySequence shortcut;
    bool enabled = true;
    bool checked = false;
    std::vector<VLMenuOption> bars; ///< The pop-up that the entry opens.
};

/// A screen's own menu, shown in the frame's menu bar while the screen is active.
class VLMenuBar {
public:
    explicit VLMenuBar(std::function<void(const QString& eventId)> handler);
    ~VLMenuBar();

    void AddPad(const QString& caption, std::vector<VLMenuOption> bars);
    /// Adds a bar at the end of an existing pad's pop-up.
    void AddBar(const QString& padCaption, VLMenuOption bar);

    /// Replaces what the menu bar shows.
    void Render(QMenuBar& menuBar);

    /// The event of the bar that has this shortcut, or an empty text.
    QString eventFor(const QKeySequence& key) const;

private:
    void fill(QMenu& menu, const VLMenuOption& option);

    std::function<void(const QString&)> handler_;
    std::vector<VLMenuOption> pads_;
    std::vector<std::unique_ptr<QMenu>> popups_;
};

} // namespace crm
