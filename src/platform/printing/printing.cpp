#include "platform/printing/printing.h"

#include "platform/documents/office_error.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace crm {

std::unique_ptr<QPrinter> openPrinter(const QString& name)
{
    const QPrinterInfo found = name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
    auto printer = std::make_unique<QPrinter>(found, QPrinter::HighResolution);
    if (found.isNull()) // Qt would fall back on whichever printer it finds first.
        printer->setOutputFormat(QPrinter::PdfFormat);
    return printer;
}

bool isRealPrinter(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::NativeFormat;
}

void printDocument(const QTextDocument& document, const QString& title, bool preview)
{
    const auto printer = openPrinter();
    printer->setDocName(title);
    if (preview) {
        QPrintPreviewDialog dialog(printer.get(), QApplication::activeWindow());
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&](QPrinter* to) { document.print(to); });
        dialog.exec();
        return;
    }
    if (!isRealPrinter(*printer))
        throw OfficeFailure(OfficeError::CannotPrint, "There is no default printer");
    document.print(printer.get());
    if (printer->printerState() == QPrinter::Error)
        throw OfficeFailure(OfficeError::CannotPrint, "Could not print on " + printer->printerName());
}

} // namespace crm
