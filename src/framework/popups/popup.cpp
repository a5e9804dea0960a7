#include "framework/popups/popup.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QToolButton>

namespace crm {

namespace {

QRect desktopAround(QPoint point)
{
    const QScreen* screen = QApplication::screenAt(point);
    return (screen ? screen : QApplication::primaryScreen())->availableGeometry();
}

/// What the window manager puts around a window: the title bar and the borders. Before a pop-up is first shown
/// its own are unknown, so those of the window that it opens over stand for them.
QMargins decorationOf(const QWidget* window)
{
    if (!window)
        return {};
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

Popup::Popup(const QString& name) : QDialog(QApplication::activeWindow())
{
    setWindowTitle(name);
    setAccessibleName(name);
}

bool Popup::runAt(QPoint corner)
{
    const QRect desktop = desktopAround(corner);
    const QMargins decoration = decorationOf(parentWidget());
    const QSize inner = sizeHint();
    const QSize outer = inner.grownBy(decoration);
    const QPoint place(qMax(desktop.left(), qMin(corner.x(), desktop.right() - outer.width())),
                       qMax(desktop.top(), qMin(corner.y(), desktop.bottom() - outer.height())));
    // The geometry leaves out the decoration on every platform, as a move does not before the first showing.
    setGeometry(QRect(place + QPoint(decoration.left(), decoration.top()), inner));
    return exec() == Accepted;
}

bool Popup::runUnder(const QWidget* field)
{
    if (!field)
        return exec() == Accepted;
    const QPoint below = field->mapToGlobal(QPoint(0, field->height()));
    const int height = sizeHint().grownBy(decorationOf(parentWidget())).height();
    const bool fits = below.y() + height <= desktopAround(below).bottom();
    return runAt(fits ? below : field->mapToGlobal(QPoint(0, -height)));
}

QToolButton* Popup::newButton(const QString& caption, const QString& name, const std::function<void()>& action)
{
    auto* button = new QToolButton(this);
    button->setText(caption);
    button->setAccessibleName(name);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, action);
    return button;
}

QFont Popup::largerFont(int points) const
{
    QFont larger = font();
    larger.setPointSize(points);
    return larger;
}

} // namespace crm
