#include "platform/ui/screen_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QScrollArea>

namespace crm {

namespace {

Qt::WindowFlags flagsOf(ScreenWindow::Kind kind)
{
    if (kind == ScreenWindow::Kind::Backdrop)
        return Qt::FramelessWindowHint;
    const Qt::WindowFlags titled = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    return kind == ScreenWindow::Kind::Sizable ? titled | Qt::WindowMinMaxButtonsHint : titled;
}

/// "Move" and "Size" need keys that belong to the screen, and a list that stayed on top would hide its modal screens.
void trimSystemMenu(QMenu& menu)
{
    enum Entry { Restore, Move, Size, Minimise, Maximise, StayOnTop };
    const QList<QAction*> entries = menu.actions();
    for (const Entry entry : {Move, Size, StayOnTop})
        menu.removeAction(entries.value(entry));
}

} // namespace

ScreenWindow::ScreenWindow(const QString& title, Kind kind)
    : QMdiSubWindow(nullptr, flagsOf(kind)), kind_(kind), content_(new QWidget)
{
    setWindowTitle(title);
    setFocusPolicy(Qt::NoFocus);
    trimSystemMenu(*systemMenu());
    content_->setFocusPolicy(Qt::TabFocus);
    setWidget(content_);
}

void ScreenWindow::scrollContent()
{
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    setWidget(area);
    area->setWidget(content_);
    connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* focused) {
        // With wide margins, so that the field's label comes into sight too.
        if (focused != area->widget() && area->isAncestorOf(focused))
            area->ensureWidgetVisible(focused, area->width() / 3, area->height() / 3);
    });
}

void ScreenWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    closeRequested();
}

} // namespace crm
