/*
 * Draws a menu bar item off screen in several states and compares one pixel, to make sure that the
 * theme marks the selected and the pressed item visibly.
 */
#include "platform/ui/theme.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionMenuItem>

#include <gmock/gmock.h>

namespace crm {

TEST(Theme, AMenuPadShowsThatTheKeyboardOrTheMouseIsOnIt)
{
    // The theme must be applied first, since the drawing uses the application's style and palette.
    applyTheme();
    const auto cornerOf = [](QStyle::State state) {
        QImage image(80, 24, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QStyleOptionMenuItem pad;
        pad.rect = image.rect();
        pad.state = QStyle::State_Enabled | state;
        pad.palette = QApplication::palette();
        pad.text = "Salir";
        QPainter painter(&image);
        QApplication::style()->drawControl(QStyle::CE_MenuBarItem, &pad, &painter);
        // A point near the corner shows the background rather than the caption.
        return image.pixel(3, 3);
    };
    const QRgb plain = cornerOf({});
    EXPECT_NE(cornerOf(QStyle::State_Selected), plain);
    EXPECT_NE(cornerOf(QStyle::State_Selected | QStyle::State_Sunken), plain);
}

} // namespace crm
