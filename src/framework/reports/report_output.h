#pragma once

#include "framework/reports/paper.h"
#include "framework/reports/report_drawing.h"

namespace crm {

class ReportDocument;

/// How a report wants its pages. A PDF file heeds only the paper.
struct ReportSetup {
    /// "SCR" for a preview, "PRN" for the printer or "FIL" for the file that `VlSetDocName` names.
    QString output = "SCR";
    /// Empty for the one of `VlPrnCfg`, or else the system's default.
    QString printer;
    bool landscape = false;
    int paperSize = vl_dmpaper_a4;
    /// In twips, for `vl_dmpaper_user`.
    int pageLength = 0;
    int pageWidth = 0;
    int copies = 1;
    bool color = true;
    bool duplex = false;
};

/// The operations that a report draws its pages with, wherever they go. Each answers 1 for yes or done, 0 for no.
///
/// The order is `VlPrInit` or `VlPrTextInit`; `VlSetDocName`; for each page `VlStartPg`, drawing and `VlEndPg`; then
/// `VlEndDoc` and `VlEndPrn`. `hdc`, the device context, tells one document from another. Breaking the order throws
/// `std::logic_error`.
class ReportOutput {
public:
    virtual ~ReportOutput() = default;

    /// Takes the report's units per inch, and hands back the size of the page in those units.
    int VlPrInit(int& hdc, int& xUnits, int& yUnits, const ReportSetup& setup = {});
    /// The same, always on the user's paper size.
    virtual int VlPrTextInit(int& hdc, int& xUnits, int& yUnits, ReportSetup setup);
    virtual int VlSetDocName(int hdc, const QString& name) = 0;
    double VlGetPageSizeX(int hdc);
    double VlGetPageSizeY(int hdc);

    int VlStartPg(int hdc);
    int VlEndPg(int hdc);
    /// Delivers the document.
    virtual int VlEndDoc(int hdc) = 0;
    virtual int VlEndPrn(int hdc) = 0;

    int VlDwLine(int hdc, const ReportBox& ends, const ReportPen& pen = {});
    int VlDwRectNB(int hdc, const ReportBox& box, const ReportPen& pen = {});
    int VlDwRect(int hdc, const ReportBox& box, const ReportPen& pen, const ReportBackground& background);
    /// 0 when the font is not found.
    int VlDwText(int hdc, const QString& text, const ReportBox& box, const ReportFont& font,
                 const ReportBackground& background);
    int VlDwTextNB(int hdc, const QString& text, const ReportBox& box, const ReportFont& font = {});
    int VlDwBMap(int hdc, const QString& pictureFile, const ReportBox& box);

    /// Chooses the printer of the reports that name none.
    virtual int VlPrnCfg(const QString& printer) = 0;
    /// Sends control characters to the printer.
    virtual int VlPrnCmd(int hdc, const QString& characters) = 0;
    virtual int VlSetDocFormat(int hdc, const QString& format) = 0;
    virtual int VlRVSetLanguage(const QString& language) = 0;

    /// Brings the previews to the front.
    virtual int VlRptMng() = 0;
    /// These three say how previews are shown.
    virtual int VlRptWndMaximize() = 0;
    virtual int VlRptWndNormal() = 0;
    virtual int VlRptWndOnTop() = 0;
    /// Whether any preview is open, and whether this document's is.
    virtual int VlIsAlive() = 0;
    virtual int VlIsAliveDoc(int hdc) = 0;

private:
    /// Starts a document and gives its device context.
    virtual int open(QSize paperPoints, QSize unitsPerInch, const ReportSetup& setup) = 0;
    virtual ReportDocument& document(int hdc) = 0;
};

} // namespace crm
