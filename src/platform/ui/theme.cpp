#include "platform/ui/theme.h"

#include "platform/ui/lazy_icon.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>

namespace crm {

namespace {

const QColor accent(0x23, 0x62, 0xa8);
const QColor surface(0xf3, 0xf5, 0xf8);
const QColor outline(0xb8, 0xc1, 0xcc);
const QColor ink(0x1c, 0x25, 0x30);

/// A rounded box whose border shows plainly where the focus is.
void drawBox(QPainter& painter, const QStyleOption& option, const QColor& fill)
{
    const bool focused = option.state & QStyle::State_HasFocus;
    const bool enabled = option.state & QStyle::State_Enabled;
    const qreal width = focused ? 2 : 1;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(focused ? accent : outline.lighter(enabled ? 100 : 110), width));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(option.rect).adjusted(width / 2, width / 2, -width / 2, -width / 2), 3, 3);
    painter.restore();
}

QColor buttonFill(const QStyleOption& option)
{
    if (!(option.state & QStyle::State_Enabled))
        return surface;
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        return {0xd5, 0xe3, 0xf4};
    return option.state & QStyle::State_MouseOver ? QColor(0xea, 0xf1, 0xfa) : QColor(Qt::white);
}

/// The sign of a message box: a mark on a disc.
QIcon messageSign(const QString& mark, const QColor& colour)
{
    constexpr int size = 128;
    QPixmap sign(size, size);
    sign.fill(Qt::transparent);
    QPainter painter(&sign);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(sign.rect().adjusted(12, 12, -12, -12));
    QFont font = QApplication::font();
    font.setPixelSize(size * 3 / 5);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(sign.rect(), Qt::AlignCenter, mark);
    return sign;
}

/// Fusion caches what it draws under the identity of the palette, of which each widget has its own copy. With the
/// application's in place of an equal copy, a screen finds its headers and arrows there and adds no more.
void sharePalette(const QStyleOption& option)
{
    QPalette shared = QApplication::palette();
    shared.setCurrentColorGroup(option.palette.currentColorGroup());
    if (option.palette == shared)
        const_cast<QStyleOption&>(option).palette = shared;
}

/// A scroll bar's slider as it is drawn, inside the place that Fusion gives it.
QRect drawnSlider(const QRect& place)
{
    constexpr int inset = 3;
    return place.adjusted(inset, inset, -inset, -inset);
}

/// Fusion, flat, with a strong focus mark and a menu bar that Alt reaches.
class Style final : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        switch (hint) {
        case SH_ComboBox_Popup: // The menu-like list measures every entry, and there can be 32,000.
        case SH_EtchDisabledText:
        case SH_DialogButtonBox_ButtonsHaveIcons:
            return false;
        case SH_MenuBar_AltKeyNavigation:
        case SH_Workspace_FillSpaceOnMaximize: // In the menu bar, a window's buttons would work under a modal screen.
            return true;
        default:
            return QProxyStyle::styleHint(hint, option, widget, result);
        }
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (icon) {
        case SP_MessageBoxWarning:
            return messageSign("!", QColor(0xdd, 0x8a, 0x12));
        case SP_MessageBoxQuestion:
            return messageSign("?", accent);
        // Every bar and window asks for these and seldom shows them. Reading one loads all of Qt's image formats.
        case SP_ToolBarHorizontalExtensionButton:
        case SP_TitleBarMinButton:
        case SP_TitleBarMaxButton:
        case SP_TitleBarNormalButton:
        case SP_TitleBarCloseButton:
            return lazyIcon([this, icon] { return baseStyle()->standardIcon(icon); });
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // The margin of a grid cell's text.
        if (metric == PM_FocusFrameHMargin && widget && widget->inherits("QTableView"))
            return 4;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (type == CT_LineEdit || type == CT_ComboBox)
            size.setHeight(option->fontMetrics.height() + 11);
        if (type == CT_TabBarTab)
            size += QSize(12, 4); // Room for the bold caption.
        return size;
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        const QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        // A group's title stands inside its frame, in line with the labels, and has room to be bold.
        return control == CC_GroupBox && part == SC_GroupBoxLabel ? rect.adjusted(12, 6, 12 + rect.width() / 4, 6)
                                                                  : rect;
    }

    /// A press on a scroll bar beside its slider as drawn, along the bar, is one on the track. Else, on a long list,
    /// the pixels between the drawn slider and the foot of the track would neither page nor drag.
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option, const QPoint& point,
                                     const QWidget* widget) const override
    {
        const SubControl part = QProxyStyle::hitTestComplexControl(control, option, point, widget);
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || part != SC_ScrollBarSlider || !bar)
            return part;
        const QRect drawn = drawnSlider(subControlRect(control, option, SC_ScrollBarSlider, widget));
        const bool vertical = bar->orientation == Qt::Vertical;
        const int along = vertical ? point.y() : point.x();
        const int start = vertical ? drawn.top() : drawn.left();
        const int end = vertical ? drawn.bottom() : drawn.right();
        if (along >= start && along <= end)
            return part;
        const bool mirrored = !vertical && bar->direction == Qt::RightToLeft;
        return (along < start) != mirrored ? SC_ScrollBarSubPage : SC_ScrollBarAddPage;
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        sharePalette(*option);
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (element == PE_PanelLineEdit && frame && frame->lineWidth > 0)
            drawBox(*painter, *option, option->palette.base().color());
        else if (element == PE_PanelButtonCommand)
            drawBox(*painter, *option, buttonFill(*option));
        else if (element == PE_FrameGroupBox)
            drawGroup(*painter, option->rect);
        else if (element == PE_Frame && widget && widget->inherits("QAbstractScrollArea"))
            drawBox(*painter, *option, Qt::transparent);
        else if (element == PE_FrameFocusRect && widget &&
                 (widget->inherits("QCheckBox") || widget->inherits("QRadioButton")))
            painter->fillRect(option->rect.adjusted(0, option->rect.height() - 2, 0, 0), accent); // Under the caption.
        else if (element != PE_FrameFocusRect || !widget || !widget->inherits("QPushButton"))
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        sharePalette(*option);
        if (element == CE_ToolBar)
            return;
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            element == CE_MenuItem && item && item->menuItemType == QStyleOptionMenuItem::Separator)
            return painter->fillRect(item->rect.x(), item->rect.center().y(), item->rect.width(), 1, outline);
        // Fusion marks a pad only while its pop-up is open, but Alt and the mouse need to see which pad they are on.
        if (const auto* pad = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            element == CE_MenuBarItem && pad && (pad->state & State_Selected) && !(pad->state & State_Sunken)) {
            QStyleOptionMenuItem marked = *pad;
            marked.palette.setColor(QPalette::Window, QColor(0xd6, 0xe2, 0xf1));
            return QProxyStyle::drawControl(element, &marked, painter, widget);
        }
        painter->save();
        if (element == CE_TabBarTab && (option->state & State_Selected))
            embolden(*painter);
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->restore();
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        sharePalette(*option);
        if (const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option))
            return drawTitledGroup(*group, *painter, widget);
        if (control == CC_ScrollBar)
            return drawScrollBar(*option, *painter, widget);
        if (control != CC_ComboBox)
            return QProxyStyle::drawComplexControl(control, option, painter, widget);
        drawBox(*painter, *option, option->palette.base().color());
        QStyleOption arrow = *option;
        arrow.rect = subControlRect(control, option, SC_ComboBoxArrow, widget);
        drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
    }

private:
    static void embolden(QPainter& painter)
    {
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
    }

    void drawTitledGroup(QStyleOptionGroupBox group, QPainter& painter, const QWidget* widget) const
    {
        group.palette.setColor(QPalette::WindowText, accent);
        painter.save();
        embolden(painter);
        QProxyStyle::drawComplexControl(CC_GroupBox, &group, &painter, widget);
        painter.restore();
    }

    /// Fusion's own handle is lighter than its groove, and hard to tell from it.
    void drawScrollBar(const QStyleOptionComplex& bar, QPainter& painter, const QWidget* widget) const
    {
        QProxyStyle::drawComplexControl(CC_ScrollBar, &bar, &painter, widget);
        const QRect groove = subControlRect(CC_ScrollBar, &bar, SC_ScrollBarGroove, widget);
        const QRect handle = subControlRect(CC_ScrollBar, &bar, SC_ScrollBarSlider, widget);
        painter.fillRect(groove, surface);
        if (handle == groove)
            return;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(outline.darker(bar.activeSubControls & SC_ScrollBarSlider ? 130 : 100));
        painter.drawRoundedRect(drawnSlider(handle), 4, 4);
        painter.restore();
    }

    static void drawGroup(QPainter& painter, const QRect& groupRect)
    {
        QStyleOption box;
        box.rect = groupRect;
        drawBox(painter, box, QColor(0xfa, 0xfb, 0xfd));
    }
};

QPalette palette()
{
    QPalette colours(surface, surface);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        colours.setColor(role, ink);
        // A disabled field still shows data, so it must stay easy to read.
        colours.setColor(QPalette::Disabled, role, QColor(0x55, 0x60, 0x6d));
    }
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Disabled, QPalette::Base, QColor(0xec, 0xef, 0xf3));
    colours.setColor(QPalette::AlternateBase, QColor(0xf6, 0xf8, 0xfb));
    colours.setColor(QPalette::PlaceholderText, QColor(0x8a, 0x94, 0xa0));
    colours.setColor(QPalette::Highlight, accent);
    colours.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x9a, 0xa9, 0xbb));
    colours.setColor(QPalette::HighlightedText, Qt::white);
    return colours;
}

/// Keeps the key names of shortcuts as they are written, "Ins" and "Del", where Qt's Spanish would spell them out.
class KeyNames final : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return qstrcmp(context, "QShortcut") == 0 ? QString::fromUtf8(sourceText) : QString();
    }

    bool isEmpty() const override { return false; }
};

} // namespace

void applyTheme()
{
    QApplication::setStyle(new Style);
    QApplication::setPalette(palette());
    QFont font("Arial", 10);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);

    auto* spanish = new QTranslator(qApp);
    if (spanish->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(spanish);
    QApplication::installTranslator(new KeyNames(qApp));
}

} // namespace crm
