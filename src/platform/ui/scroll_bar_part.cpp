/*
 * Fills a slider option with the bar's live range, position and steps, then asks the bar's own
 * style where the part lies, in the bar's own coordinates.
 */
#include "platform/ui/scroll_bar_part.h"

#include <QScrollBar>
#include <QStyleOptionSlider>

namespace crm {

QRect scrollBarPart(const QScrollBar& bar, QStyle::SubControl part)
{
    QStyleOptionSlider slider;
    slider.initFrom(&bar);
    slider.orientation = bar.orientation();
    slider.minimum = bar.minimum();
    slider.maximum = bar.maximum();
    slider.sliderPosition = bar.sliderPosition();
    slider.sliderValue = bar.value();
    slider.singleStep = bar.singleStep();
    slider.pageStep = bar.pageStep();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &slider, part, &bar);
}

} // namespace crm
