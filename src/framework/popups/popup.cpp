#include "framework/popups/popup.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

namespace crm {

namespace {

QRect desktopAround(QPoint point)
{
    const QScreen* screen = QApplication::screenAt(point);
    return (screen ? screen : QApplication::primaryScreen())->availableGeometry();
}

/// The size that the window will have with its title bar.
QSize outerSize(const QWidget& window)
{
    return window.sizeHint() + QSize(0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight));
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
    const QSize size = outerSize(*this);
    move(qMax(desktop.left(), qMin(corner.x(), desktop.right() - size.width())),
         qMax(desktop.top(), qMin(corner.y(), desktop.bottom() - size.height())));
    return exec() == Accepted;
}

bool Popup::runUnder(const QWidget* field)
{
    if (!field)
        return exec() == Accepted;
    const QPoint below = field->mapToGlobal(QPoint(0, field->height()));
    const int height = outerSize(*this).height();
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
