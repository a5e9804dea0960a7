#pragma once

#include "framework/reports/report_drawing.h"

#include <QImage>

#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace crm {

/// The pages of a report, kept as what was drawn on them so that a file, a printer and a preview all get the same.
///
/// Drawing outside a page throws `std::logic_error`.
class ReportDocument {
public:
    /// Throws `std::invalid_argument` unless both are positive.
    ReportDocument(QSize pagePoints, QSize unitsPerInch);

    QSize pagePoints() const { return pagePoints_; }
    QSizeF pageUnits() const;

    void startPage();
    void endPage();

    void drawLine(const ReportBox& ends, const ReportPen& pen);
    void drawRectangle(ReportBox box, const ReportPen& pen, const ReportBackground& background);
    /// False when the font is not installed.
    bool drawText(const QString& text, const ReportBox& box, const ReportFont& style);
    /// Fills the box with a JPEG, TIFF, GIF or PNG file. Any other draws nothing.
    void drawPicture(const QString& path, const ReportBox& box);

    /// Paints the pages from `first` to `last`, counted from 1, on a device whose paper is set. 0 is no limit.
    bool paint(QPagedPaintDevice& device, int first = 0, int last = 0) const;

private:
    /// Draws one thing, in points.
    using Mark = std::function<void(QPainter&)>;

    void add(Mark mark);
    QPointF translate_coords(int x, int y) const;
    QRectF inPoints(const ReportBox& box) const;

    QSize pagePoints_;
    QSize unitsPerInch_;
    std::vector<std::vector<Mark>> pages_;
    std::vector<QImage> pictures_;
    bool pageOpen_ = false;
};

} // namespace crm
