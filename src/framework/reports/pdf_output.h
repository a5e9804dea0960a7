#pragma once

#include "framework/reports/report_document.h"
#include "framework/reports/report_output.h"

#include <QSaveFile>

#include <optional>

namespace crm {

/// Writes one report as a PDF file, which takes the place of any earlier one only when it is complete.
class VLRptPDF final : public ReportOutput {
public:
    /// Leaves the device context as it was.
    int VlPrTextInit(int& hdc, int& xUnits, int& yUnits, ReportSetup setup) override;
    /// Opens the file.
    int VlSetDocName(int hdc, const QString& name) override;
    /// Throws `OfficeFailure` when the file cannot be completed.
    int VlEndDoc(int hdc) override;

    // A file has no printer and no window.
    int VlEndPrn(int) override { return 1; }
    int VlPrnCfg(const QString&) override { return 1; }
    int VlPrnCmd(int, const QString&) override { return 1; }
    int VlSetDocFormat(int, const QString&) override { return 1; }
    int VlRVSetLanguage(const QString&) override { return 1; }
    int VlRptMng() override { return 1; }
    int VlRptWndMaximize() override { return 1; }
    int VlRptWndNormal() override { return 1; }
    int VlRptWndOnTop() override { return 1; }
    int VlIsAlive() override { return 0; }
    int VlIsAliveDoc(int) override { return 0; }

private:
    int open(QSize paperPoints, QSize unitsPerInch, const ReportSetup& setup) override;
    ReportDocument& document(int hdc) override;

    std::optional<ReportDocument> document_;
    std::optional<QSaveFile> file_;
};

} // namespace crm
