#pragma once

#include <QMainWindow>
#include <QPointer>

#include <functional>

class QMdiArea;
class QVBoxLayout;

namespace crm {

class ScreenWindow;

/// The one top-level window: menu bar, toolbars and the area in which the screens' windows lie.
///
/// It shows every key and mouse press to its owner before the widget gets it.
class ApplicationFrame final : public QMainWindow {
public:
    explicit ApplicationFrame(const QString& title);

    /// A docked bar keeps its room while hidden, so that the windows do not jump as it comes and goes.
    void dockAtTop(QWidget* bar);
    void dockAtBottom(QWidget* bar);

    void addWindow(ScreenWindow& window, bool centred);
    void removeWindow(ScreenWindow& window);
    void bringForward(ScreenWindow& window);

    std::function<void()> closeRequested;
    /// These two answer true to keep the event from the widget.
    std::function<bool(QKeyEvent&)> keyPressed;
    std::function<bool(ScreenWindow&, QWidget& target, QMouseEvent&)> mousePressed;

private:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* receiver, QEvent* event) override;
    bool filterKey(QObject* receiver, QKeyEvent& event);
    bool filterMouse(QObject* receiver, QMouseEvent& event);
    void dock(QWidget* bar, int position);

    QVBoxLayout* layout_;
    QMdiArea* area_;
    ScreenWindow* backdrop_ = nullptr;
    QPointer<QWidget> lastPressed_;
};

} // namespace crm
