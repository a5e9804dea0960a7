#pragma once

#include <QColor>
#include <QString>

// What a report says when it draws. Places are in its own units, from the top left corner of the page.

namespace crm {

struct ReportBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct ReportPen {
    /// In points.
    int width = 1;
    QColor color = Qt::black;
};

struct ReportBackground {
    /// 0 is none.
    int mode = 0;
    QColor color = Qt::white;
};

inline constexpr int vl_dt_left = 0;
inline constexpr int vl_dt_center = 1;
inline constexpr int vl_dt_right = 2;

struct ReportFont {
    QString name = "Arial";
    /// In points.
    int size = 10;
    int alignment = vl_dt_left;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QColor color = Qt::black;
};

} // namespace crm
