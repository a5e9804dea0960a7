/*
 * Records a report's drawing page by page and replays it on any paged device. Each drawing call
 * converts the report's units to points at once and stores a function through add(), which demands
 * an open page. paint() scales points to the device's resolution and runs the stored functions in
 * order. It changes nothing in the document, so a preview can repaint as often as it needs.
 */
#include "framework/reports/report_document.h"

#include "framework/reports/paper.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

namespace crm {

namespace {

/// Text is measured and drawn at this size and then scaled, so that no device's pixels change its width.
constexpr int designSize = 1000;

/// The installed family of that name or, for the fonts that every report counts on, one with the same widths.
std::optional<QString> installedFamily(const QString& name)
{
    static const QStringList sans = {"Arial", "Liberation Sans"};
    static const QStringList serif = {"Times New Roman", "Liberation Serif"};
    static const QStringList fixed = {"Courier New", "Liberation Mono"};
    static const std::map<QString, QStringList> alike = {
        {"arial", sans},  {"helvetica", sans},    {"ms sans serif", sans}, {"times new roman", serif},
        {"times", serif}, {"times-roman", serif}, {"courier new", fixed},  {"courier", fixed}};

    const auto found = alike.find(name.toLower());
    const QStringList installed = QFontDatabase::families();
    // The first installed name of the list wins, and a font outside the table has to be installed
    // under its own name. Keys are lower case because the search is.
    for (const QString& family : found == alike.end() ? QStringList{name} : found->second) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return std::nullopt;
}

QFont designFont(const QString& family, const ReportFont& style)
{
    QFont font(family);
    font.setPixelSize(designSize);
    // Hinting would fit the glyphs to pixels and so alter the measured widths.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strikeOut);
    return font;
}

/// Where a text's baseline starts.
QPointF textOrigin(const QString& text, const QRectF& box, const QFont& font, const ReportFont& style)
{
    // Text on the left needs no measuring: its baseline lies one font size below the top of the
    // box.
    if (style.alignment != vl_dt_center && style.alignment != vl_dt_right)
        return {box.left(), box.top() + style.size};

    const QFontMetricsF metrics(font);
    const double scale = double(style.size) / designSize;
    const double width = metrics.horizontalAdvance(text) * scale;
    // At size 10, with an ascent of 900 and capitals of 700 at design size, this puts the baseline
    // 11 - 2 = 9 points below the top.
    const double baseline = box.top() + 1.1 * style.size - (metrics.ascent() - metrics.capHeight()) * scale;
    // A centred text wider than its box sticks out equally on both sides.
    return {style.alignment == vl_dt_right ? box.right() - width : box.center().x() - width / 2, baseline};
}

QPen penOf(const ReportPen& pen)
{
    // Flat caps end a line exactly at its end points, and mitred joins keep a rectangle's corners
    // square.
    return {pen.color, double(pen.width), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin};
}

QImage loadPicture(const QString& path)
{
    static const std::map<QString, const char*> types = {{"jpg", "jpeg"}, {"jpeg", "jpeg"}, {"jpe", "jpeg"},
                                                         {"tif", "tiff"}, {"tiff", "tiff"}, {"gif", "gif"},
                                                         {"png", "png"}};
    // The suffix alone decides the format. Any other suffix gives a null image, which draws
    // nothing.
    const auto type = types.find(QFileInfo(path).suffix().toLower());
    return type == types.end() ? QImage() : QImage(path, type->second);
}

} // namespace

ReportDocument::ReportDocument(QSize pagePoints, QSize unitsPerInch)
    : pagePoints_(pagePoints), unitsPerInch_(unitsPerInch)
{
    // The units per inch are divisors in translate_coords(), so zero must not get through.
    if (pagePoints.isEmpty() || unitsPerInch.isEmpty())
        throw std::invalid_argument("A report needs a page size and its units per inch");
}

QSizeF ReportDocument::pageUnits() const
{
    // A page 612 points wide at 600 units per inch is 5100 units wide.
    return {double(pagePoints_.width()) * unitsPerInch_.width() / pointsPerInch,
            double(pagePoints_.height()) * unitsPerInch_.height() / pointsPerInch};
}

void ReportDocument::startPage()
{
    pages_.emplace_back();
    pageOpen_ = true;
}

void ReportDocument::endPage()
{
    pageOpen_ = false;
}

void ReportDocument::drawLine(const ReportBox& ends, const ReportPen& pen)
{
    const QLineF line(translate_coords(ends.left, ends.top), translate_coords(ends.right, ends.bottom));
    // Marks run long after this call has returned, so they capture copies and no references.
    add([line, pen](QPainter& painter) {
        painter.setPen(penOf(pen));
        painter.drawLine(line);
    });
}

void ReportDocument::drawRectangle(ReportBox box, const ReportPen& pen, const ReportBackground& background)
{
    // A rectangle covers its last column and row.
    ++box.right;
    ++box.bottom;
    add([area = inPoints(box), pen, background](QPainter& painter) {
        painter.setPen(penOf(pen));
        // In mode 0 the painter keeps its default of no brush, and only the outline appears.
        if (background.mode > 0)
            painter.setBrush(background.color);
        painter.drawRect(area);
    });
}

bool ReportDocument::drawText(const QString& text, const ReportBox& box, const ReportFont& style)
{
    const auto family = installedFamily(style.name);
    // Nothing is recorded for an unknown font; the caller learns of it from the result.
    if (!family)
        return false;
    const QFont font = designFont(*family, style);
    add([text, font, style, origin = textOrigin(text, inPoints(box), font, style)](QPainter& painter) {
        const double scale = double(style.size) / designSize;
        // The origin is in points, so it has to be applied before the scale, which at size 10
        // would shrink it to a hundredth.
        painter.translate(origin);
        painter.scale(scale, scale);
        painter.setFont(font);
        painter.setPen(style.color);
        painter.drawText(QPointF(), text);
    });
    return true;
}

void ReportDocument::drawPicture(const QString& path, const ReportBox& box)
{
    // A logo on every page is held, and written to a PDF file, only once.
    const QImage picture = loadPicture(path);
    // Images compare by their content, so one picture under two paths is also held once.
    auto known = std::ranges::find(pictures_, picture);
    if (known == pictures_.end())
        known = pictures_.insert(known, picture);
    add([image = *known, area = inPoints(box)](QPainter& painter) { painter.drawImage(area, image); });
}

bool ReportDocument::paint(QPagedPaintDevice& device, int first, int last) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
    // From here on one unit is a point; at 144 dots per inch it covers two pixels.
    painter.scale(double(device.logicalDpiX()) / pointsPerInch, double(device.logicalDpiY()) / pointsPerInch);

    // Pages count from 1, and a last page of 0 means up to the end. Pages 2 to 3 of 5 run over the
    // indexes 1 and 2.
    const auto begin = std::max(first - 1, 0);
    const auto end = last > 0 ? std::min<qsizetype>(last, std::ssize(pages_)) : std::ssize(pages_);
    for (auto page = begin; page < end; ++page) {
        // Beginning to paint has already opened the first page; a new one before it would leave a
        // blank sheet.
        if (page > begin && !device.newPage())
            return false;
        for (const Mark& mark : pages_[page]) {
            // Marks change the pen, the brush and the scale, none of which may reach the next
            // mark.
            painter.save();
            mark(painter);
            painter.restore();
        }
    }
    return painter.end();
}

void ReportDocument::add(Mark mark)
{
    if (!pageOpen_)
        throw std::logic_error("A report drew outside a page");
    // There is a last page whenever pageOpen_ is set, because startPage() adds one first.
    pages_.back().push_back(std::move(mark));
}

QPointF ReportDocument::translate_coords(int x, int y) const
{
    // Whole points, cut towards the bottom left corner of the page.
    const double fromLeft = double(x) * pointsPerInch / unitsPerInch_.width();
    // At 600 units per inch on a page of 792 points, 55 units are 6.6 points. As x they become 6;
    // as y they lie 785.4 from the bottom, cut to 785, which is 7 from the top.
    const double fromBottom = pagePoints_.height() - double(y) * pointsPerInch / unitsPerInch_.height();
    return {std::trunc(fromLeft), pagePoints_.height() - std::trunc(fromBottom)};
}

QRectF ReportDocument::inPoints(const ReportBox& box) const
{
    // Each corner is rounded on its own, so boxes that share an edge in report units still share
    // it in points.
    return {translate_coords(box.left, box.top), translate_coords(box.right, box.bottom)};
}

} // namespace crm
