/*
 * Collects a report in memory and writes it as a PDF at the end. The set-up creates the document,
 * VlSetDocName() opens the file, and VlEndDoc() needs both.
 */
#include "framework/reports/pdf_output.h"

#include "platform/documents/office_error.h"

#include <QPdfWriter>

namespace crm {

namespace {

bool writePdf(const ReportDocument& document, QIODevice& file)
{
    // The writer ends with this function, before the caller commits the file.
    QPdfWriter writer(&file);
    // An exact match keeps an unusual size from being replaced by a similar standard one.
    writer.setPageSize(QPageSize(document.pagePoints(), {}, QPageSize::ExactMatch));
    writer.setPageMargins({});
    return document.paint(writer);
}

} // namespace

int VLRptPDF::VlPrTextInit(int&, int& xUnits, int& yUnits, ReportSetup setup)
{
    int ignored = 0;
    return ReportOutput::VlPrTextInit(ignored, xUnits, yUnits, std::move(setup));
}

int VLRptPDF::VlSetDocName(int, const QString& name)
{
    return file_.emplace(name).open(QIODevice::WriteOnly);
}

int VLRptPDF::VlEndDoc(int hdc)
{
    if (!file_ || !file_->isOpen())
        throw OfficeFailure(OfficeError::CannotWrite, "The report has no open PDF file");
    // When painting fails the commit is skipped, which leaves an earlier file in place.
    if (!writePdf(document(hdc), *file_) || !file_->commit())
        throw OfficeFailure(OfficeError::CannotWrite, "Could not write " + file_->fileName());
    return 1;
}

int VLRptPDF::open(QSize paperPoints, QSize unitsPerInch, const ReportSetup&)
{
    document_.emplace(paperPoints, unitsPerInch);
    return 0;
}

ReportDocument& VLRptPDF::document(int)
{
    if (!document_)
        throw std::logic_error("The report was not set up");
    return *document_;
}

} // namespace crm
