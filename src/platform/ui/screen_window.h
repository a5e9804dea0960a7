#pragma once

#include <QMdiSubWindow>

#include <functional>

namespace crm {

/// The window of one screen inside the application frame. It never closes by itself: it asks its owner.
class ScreenWindow final : public QMdiSubWindow {
public:
    enum class Kind {
        Sizable,  ///< With minimise and maximise buttons.
        Dialog,   ///< With a close box only.
        Backdrop, ///< Borderless; fills the frame and stays behind every other window.
    };

    ScreenWindow(const QString& title, Kind kind);

    Kind kind() const { return kind_; }
    QWidget* content() const { return content_; }
    /// Gives the content scroll bars, for a screen that is larger than the frame.
    void scrollContent();

    std::function<void()> closeRequested;

private:
    void closeEvent(QCloseEvent* event) override;

    Kind kind_;
    QWidget* content_;
};

} // namespace crm
