/*
 * Builds the main window and places the screens' windows in its area. An event filter on the whole
 * application shows key and mouse presses to the owner's callbacks before the widgets get them,
 * and the same filter keeps the backdrop filling the area and lying behind the other windows. The
 * callbacks have to be set before events reach them, as calling an empty one throws.
 */
#include "platform/ui/application_frame.h"

#include "platform/ui/screen_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace crm {

namespace {

/// A window area that leaves Ctrl+Tab to the screens.
class WindowArea final : public QMdiArea {
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        // Key events skip the base class and go on to their receiver, while other events still get
        // its handling.
        const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        return !isKey && QMdiArea::eventFilter(receiver, event);
    }
};

QFont frameFont(int screenWidth)
{
    // The limits are exclusive: a width of 1000 gets size 11, and 700 gets size 8.
    QFont font("MS Sans serif", screenWidth > 1000 ? 13 : screenWidth > 700 ? 11 : 8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

ScreenWindow* screenWindowOf(QWidget* widget)
{
    // The climb ends at a top-level window, so widgets in dialogs and menus give null.
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (auto* window = dynamic_cast<ScreenWindow*>(widget))
            return window;
    }
    return nullptr;
}

} // namespace

ApplicationFrame::ApplicationFrame(const QString& title) : layout_(new QVBoxLayout), area_(new WindowArea)
{
    setWindowTitle(title);
    resize(screen()->availableSize());

    area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    layout_->setContentsMargins({});
    layout_->setSpacing(0);
    // The stretch of 1 gives the area all the height that the bars leave.
    layout_->addWidget(area_, 1);
    setCentralWidget(new QWidget);
    centralWidget()->setLayout(layout_);

    // The menus and the screens have fonts of their own.
    setFont(frameFont(screen()->size().width()));
    // Family and size are set explicitly, so they hold against the font inherited from the frame.
    const QFont ordinary(QApplication::font().family(), QApplication::font().pointSize());
    menuBar()->setFont(ordinary);
    centralWidget()->setFont(ordinary);

    // From here on the filter sees events for all the application's widgets, so the members it
    // uses must be ready.
    qApp->installEventFilter(this);
}

void ApplicationFrame::dockAtTop(QWidget* bar)
{
    // A bar docked later lies above the earlier ones.
    dock(bar, 0);
}

void ApplicationFrame::dockAtBottom(QWidget* bar)
{
    dock(bar, layout_->count());
}

void ApplicationFrame::dock(QWidget* bar, int position)
{
    QSizePolicy policy = bar->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    bar->setSizePolicy(policy);
    layout_->insertWidget(position, bar);
}

void ApplicationFrame::addWindow(ScreenWindow& window, bool centred)
{
    area_->addSubWindow(&window, window.windowFlags());
    // The backdrop fills this room, and other windows are capped to it.
    const QRect room = area_->viewport()->rect();
    if (window.kind() == ScreenWindow::Kind::Backdrop) {
        backdrop_ = &window;
        window.setGeometry(room);
    } else {
        // The wanted size is taken before the content moves into a scroll area, which has a size
        // hint of its own.
        QSize wanted = window.sizeHint();
        // True when the minimum exceeds the room in either direction: 900x300 in a room of 800x600
        // expands to 900x600, so the content scrolls. The window then asks for a scroll bar's
        // breadth more each way.
        if (window.minimumSizeHint().expandedTo(room.size()) != room.size()) {
            window.scrollContent();
            wanted += QSize(1, 1) * style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        }
        QRect place({}, wanted.boundedTo(room.size()));
        if (centred)
            place.moveCenter(room.center());
        window.setGeometry(place);
    }
    window.show();
}

void ApplicationFrame::removeWindow(ScreenWindow& window)
{
    // Forgotten first, so that neither the event filter nor `bringForward` touches a window that
    // is no longer in the area.
    if (backdrop_ == &window)
        backdrop_ = nullptr;
    window.hide();
    // This takes the window out without deleting it.
    area_->removeSubWindow(&window);
}

void ApplicationFrame::bringForward(ScreenWindow& window)
{
    area_->setActiveSubWindow(&window);
    // Raising comes before lowering the backdrop, so the backdrop stays at the bottom even when it
    // is the window brought forward.
    window.raise();
    if (backdrop_)
        backdrop_->lower();
}

void ApplicationFrame::closeEvent(QCloseEvent* event)
{
    event->accept();
    closeRequested();
}

bool ApplicationFrame::eventFilter(QObject* receiver, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return filterKey(receiver, static_cast<QKeyEvent&>(*event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return filterMouse(receiver, static_cast<QMouseEvent&>(*event));
    case QEvent::Resize:
        if (backdrop_ && receiver == area_->viewport())
            backdrop_->setGeometry(area_->viewport()->rect());
        return false;
    // The first child is the lowest in the stack. Lowering changes the order again, and the check
    // keeps that from going on without end.
    case QEvent::ZOrderChange:
        // The area raises whatever window it activates.
        if (receiver == backdrop_ && area_->viewport()->children().first() != backdrop_)
            backdrop_->lower();
        return false;
    default:
        return false;
    }
}

// An event that a widget ignores comes by again for each of its parents; only its first stop counts.

bool ApplicationFrame::filterKey(QObject* receiver, QKeyEvent& event)
{
    // With no focused widget, keys arrive at the frame itself.
    const QWidget* firstStop = focusWidget() ? focusWidget() : this;
    return receiver == firstStop && receiver != menuBar() && keyPressed(event);
}

bool ApplicationFrame::filterMouse(QObject* receiver, QMouseEvent& event)
{
    auto* target = qobject_cast<QWidget*>(receiver);
    // A child under the pointer means that the event has already been to that child. Receivers
    // that are not widgets are passed by as well.
    if (!target || target->childAt(event.position().toPoint()))
        return false;
    // Remembered before the checks below, so a press outside the screens counts too. The guarded
    // pointer becomes null when its widget is deleted, so a new widget at the same address is not
    // mistaken for it.
    const bool isSameTarget = std::exchange(lastPressed_, target) == target;
    ScreenWindow* window = screenWindowOf(target);
    if (!window)
        return false;
    // The second half of a double click must not press a button again, nor act on what the first half uncovered.
    if (event.type() == QEvent::MouseButtonDblClick && (!isSameTarget || target->inherits("QPushButton")))
        return true;
    return mousePressed(*window, *target, event);
}

} // namespace crm
