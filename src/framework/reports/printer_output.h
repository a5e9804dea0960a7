#pragma once

#include "framework/reports/report_output.h"

namespace crm {

/// Prints or previews reports. The documents belong to the program rather than to this object, and a preview stays
/// open after its report has ended.
class VLRptDLL final : public ReportOutput {
public:
    /// The title of the job and of its preview, or its file.
    int VlSetDocName(int hdc, const QString& name) override;
    /// 0 when there is no such printer, or printing fails.
    int VlEndDoc(int hdc) override;
    int VlEndPrn(int hdc) override;

    /// 0 when there is no such printer.
    int VlPrnCfg(const QString& printer) override;
    /// Always 0: pages reach the printer as graphics.
    int VlPrnCmd(int hdc, const QString& characters) override;
    /// Files can only be "PDF".
    int VlSetDocFormat(int hdc, const QString& format) override;
    /// Previews can only speak the program's language.
    int VlRVSetLanguage(const QString& language) override;

    int VlRptMng() override;
    int VlRptWndMaximize() override;
    int VlRptWndNormal() override;
    int VlRptWndOnTop() override;
    int VlIsAlive() override;
    int VlIsAliveDoc(int hdc) override;

private:
    int open(QSize paperPoints, QSize unitsPerInch, const ReportSetup& setup) override;
    ReportDocument& document(int hdc) override;
};

} // namespace crm
