/*
 * Passes a report's drawing calls on to the `ReportDocument` that `hdc` stands for. Derived
 * classes supply `open`, which creates the document and its number, and `document`, which finds it
 * again, so nothing here depends on where the pages end up.
 */
#include "framework/reports/report_output.h"

#include "framework/reports/report_document.h"

namespace crm {

int ReportOutput::VlPrInit(int& hdc, int& xUnits, int& yUnits, const ReportSetup& setup)
{
    // The units per inch must be read here, before the next two lines overwrite them with the page
    // size. A caller that starts a second document with the same variables has to set them again.
    hdc = open(getPaperSize(setup.paperSize, {setup.pageWidth, setup.pageLength}), {xUnits, yUnits}, setup);
    xUnits = static_cast<int>(VlGetPageSizeX(hdc));
    yUnits = static_cast<int>(VlGetPageSizeY(hdc));
    return 1;
}

int ReportOutput::VlPrTextInit(int& hdc, int& xUnits, int& yUnits, ReportSetup setup)
{
    // `setup` is a copy, so the caller's paper size stays as it was.
    setup.paperSize = vl_dmpaper_user;
    return VlPrInit(hdc, xUnits, yUnits, setup);
}

double ReportOutput::VlGetPageSizeX(int hdc)
{
    return document(hdc).pageUnits().width();
}

double ReportOutput::VlGetPageSizeY(int hdc)
{
    return document(hdc).pageUnits().height();
}

int ReportOutput::VlStartPg(int hdc)
{
    document(hdc).startPage();
    return 1;
}

int ReportOutput::VlEndPg(int hdc)
{
    document(hdc).endPage();
    return 1;
}

int ReportOutput::VlDwLine(int hdc, const ReportBox& ends, const ReportPen& pen)
{
    document(hdc).drawLine(ends, pen);
    return 1;
}

int ReportOutput::VlDwRectNB(int hdc, const ReportBox& box, const ReportPen& pen)
{
    return VlDwRect(hdc, box, pen, {});
}

int ReportOutput::VlDwRect(int hdc, const ReportBox& box, const ReportPen& pen, const ReportBackground& background)
{
    document(hdc).drawRectangle(box, pen, background);
    return 1;
}

int ReportOutput::VlDwText(int hdc, const QString& text, const ReportBox& box, const ReportFont& font,
                           const ReportBackground& background)
{
    // The background goes first so that the text lands on top of it. Its pen has the same color,
    // so no frame shows.
    if (background.mode == 1)
        VlDwRect(hdc, box, {.width = 1, .color = background.color}, background);
    return document(hdc).drawText(text, box, font);
}

int ReportOutput::VlDwTextNB(int hdc, const QString& text, const ReportBox& box, const ReportFont& font)
{
    return VlDwText(hdc, text, box, font, {});
}

int ReportOutput::VlDwBMap(int hdc, const QString& pictureFile, const ReportBox& box)
{
    // The answer is 1 even when the file draws nothing.
    document(hdc).drawPicture(pictureFile, box);
    return 1;
}

} // namespace crm
