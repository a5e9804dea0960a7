#include "platform/ui/screen_window.h"

#include <QCloseEvent>

namespace crm {

namespace {

Qt::WindowFlags flagsOf(ScreenWindow::Kind kind)
{
    if (kind == ScreenWindow::Kind::Backdrop)
        return Qt::FramelessWindowHint;
    const Qt::WindowFlags titled = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    return kind == ScreenWindow::Kind::Sizable ? titled | Qt::WindowMinMaxButtonsHint : titled;
}

} // namespace

ScreenWindow::ScreenWindow(const QString& title, Kind kind) : QMdiSubWindow(nullptr, flagsOf(kind)), kind_(kind)
{
    setWindowTitle(title);
    setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget;
    content->setFocusPolicy(Qt::TabFocus);
    setWidget(content);
}

void ScreenWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    closeRequested();
}

} // namespace crm
