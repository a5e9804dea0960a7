#pragma once

#include <QStyle>

class QScrollBar;

namespace crm {

/// Where a part of the scroll bar lies on it, as its style draws the bar now: an arrow, the slider, the track.
QRect scrollBarPart(const QScrollBar& bar, QStyle::SubControl part);

} // namespace crm
