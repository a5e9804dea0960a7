/*
 * Keeps each report as a job in a program-wide viewer and sends it to a printer, a PDF file or a
 * preview window. open() creates the job and returns the number by which the later calls find it.
 * VlEndDoc() delivers it, and VlEndPrn() drops it from the list. A preview shares ownership of its
 * job, so it can go on repainting after that. Closed previews are cleared away when a later call
 * looks at them.
 */
#include "framework/reports/printer_output.h"

#include "framework/reports/report_document.h"
#include "platform/documents/shared_service.h"
#include "platform/printing/printing.h"
#include "shell/globals.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

#include <map>

namespace crm {

namespace {

/// A report on its way to the printer.
struct PrintJob {
    ReportDocument document;
    // "PRN" prints and "FIL" writes a file; any other value opens a preview.
    QString output;
    std::unique_ptr<QPrinter> printer;

    bool print() const
    {
        // The document measures from the corner of the paper, so the printer must not shift the
        // origin by its margins.
        printer->setFullPage(true);
        // Without a chosen range both page numbers are 0, which paint() takes as the whole
        // document.
        return document.paint(*printer, printer->fromPage(), printer->toPage()) &&
               printer->printerState() != QPrinter::Error;
    }
};

/// A preview window with the job that it shows.
struct Preview {
    explicit Preview(std::shared_ptr<PrintJob> shown) : job(std::move(shown)), window(job->printer.get())
    {
        QObject::connect(&window, &QPrintPreviewDialog::paintRequested, [this] { job->print(); });
        // An open preview does not keep the program running once its other windows are closed.
        window.setAttribute(Qt::WA_QuitOnClose, false);
        if (!job->printer->docName().isEmpty())
            window.setWindowTitle(job->printer->docName());
    }

    // Declared before the window, which is built on the job's printer and must be destroyed before
    // it.
    std::shared_ptr<PrintJob> job;
    QPrintPreviewDialog window;
};

/// The program's jobs and previews, by device context.
struct ReportViewer {
    std::map<int, std::shared_ptr<PrintJob>> jobs;
    std::map<int, Preview> previews;
    // Only ever counts up, so a number is not given to a second report while an old preview still
    // uses it.
    int lastContext = 0;
    QString printer;
    Qt::WindowState windowState = Qt::WindowNoState;
    bool onTop = false;

    void forgetClosedPreviews()
    {
        // Closing a dialog merely hides it. Erasing it here destroys the window and, if VlEndPrn()
        // has already run, the job as well.
        std::erase_if(previews, [](const auto& each) { return each.second.window.isHidden(); });
    }

    void show(QWidget& window) const
    {
        // Changing a window flag hides a visible window, so show() has to follow.
        window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        window.setWindowState(windowState);
        window.show();
        window.raise();
    }
};

ReportViewer& viewer()
{
    return sharedService<ReportViewer>();
}

const std::shared_ptr<PrintJob>& jobOf(int hdc)
{
    const auto found = viewer().jobs.find(hdc);
    if (found == viewer().jobs.end())
        throw std::logic_error("The report was not set up");
    return found->second;
}

std::unique_ptr<QPrinter> printerFor(const ReportSetup& setup, QSize paperPoints)
{
    auto printer = openPrinter(setup.printer.isEmpty() ? viewer().printer : setup.printer);
    // The size stays upright here and the orientation turns it; open() swaps the sides for the
    // document instead, 612 by 792 becoming 792 by 612.
    printer->setPageSize(QPageSize(paperPoints));
    printer->setPageOrientation(setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer->setCopyCount(setup.copies);
    printer->setColorMode(setup.color ? QPrinter::Color : QPrinter::GrayScale);
    printer->setDuplex(setup.duplex ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
    return printer;
}

} // namespace

int VLRptDLL::VlSetDocName(int hdc, const QString& name)
{
    const PrintJob& job = *jobOf(hdc);
    job.printer->setDocName(name);
    if (job.output == "FIL") {
        job.printer->setOutputFormat(QPrinter::PdfFormat);
        job.printer->setOutputFileName(name);
    }
    return 1;
}

int VLRptDLL::VlEndDoc(int hdc)
{
    const auto& job = jobOf(hdc);
    if (job->output == "PRN")
        return isRealPrinter(*job->printer) && job->print();
    // The file name comes from VlSetDocName(); without one there is nothing to write to and the
    // result is 0.
    if (job->output == "FIL")
        return !job->printer->outputFileName().isEmpty() && job->print();
    // Must come before the new preview is made: until shown it is hidden, and would be swept away
    // with the closed ones.
    viewer().forgetClosedPreviews();
    // A second call for the same context brings the existing window back to the front.
    viewer().show(viewer().previews.try_emplace(hdc, job).first->second.window);
    return 1;
}

int VLRptDLL::VlEndPrn(int hdc)
{
    return viewer().jobs.erase(hdc) > 0;
}

int VLRptDLL::VlPrnCfg(const QString& printer)
{
    // The printer is opened just for this test. On failure the earlier default remains.
    if (!isRealPrinter(*openPrinter(printer)))
        return 0;
    viewer().printer = printer;
    return 1;
}

int VLRptDLL::VlPrnCmd(int, const QString&)
{
    return 0;
}

int VLRptDLL::VlSetDocFormat(int, const QString& format)
{
    return format.compare("PDF", Qt::CaseInsensitive) == 0;
}

int VLRptDLL::VlRVSetLanguage(const QString& language)
{
    return language.compare(vl_msgl, Qt::CaseInsensitive) == 0;
}

int VLRptDLL::VlRptMng()
{
    viewer().forgetClosedPreviews();
    for (auto& [hdc, preview] : viewer().previews)
        viewer().show(preview.window);
    return 1;
}

int VLRptDLL::VlRptWndMaximize()
{
    // The state is kept for later previews, and VlRptMng() applies it to those already open.
    viewer().windowState = Qt::WindowMaximized;
    return VlRptMng();
}

int VLRptDLL::VlRptWndNormal()
{
    viewer().windowState = Qt::WindowNoState;
    // Going back to normal also ends staying on top, whereas VlRptWndOnTop() leaves a maximized
    // state alone.
    viewer().onTop = false;
    return VlRptMng();
}

int VLRptDLL::VlRptWndOnTop()
{
    viewer().onTop = true;
    return VlRptMng();
}

int VLRptDLL::VlIsAlive()
{
    viewer().forgetClosedPreviews();
    return !viewer().previews.empty();
}

int VLRptDLL::VlIsAliveDoc(int hdc)
{
    viewer().forgetClosedPreviews();
    return viewer().previews.contains(hdc);
}

int VLRptDLL::open(QSize paperPoints, QSize unitsPerInch, const ReportSetup& setup)
{
    auto job = std::make_shared<PrintJob>(
        PrintJob{.document = {setup.landscape ? paperPoints.transposed() : paperPoints, unitsPerInch},
                 .output = setup.output,
                 .printer = printerFor(setup, paperPoints)});
    // Counting before use makes the first context 1, so 0 does not stand for a job.
    viewer().jobs.emplace(++viewer().lastContext, std::move(job));
    return viewer().lastContext;
}

ReportDocument& VLRptDLL::document(int hdc)
{
    return jobOf(hdc)->document;
}

} // namespace crm
