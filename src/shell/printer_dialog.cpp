// Apart from the other dialogs, so that only a program that calls it loads Qt's print support.

#include "shell/dialogs.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace crm {

bool vlselprn(QString& selected)
{
    QPrinter printer;
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setOptions({});
    selected = dialog.exec() == QDialog::Accepted ? printer.printerName() : QString();
    return !selected.isEmpty();
}

} // namespace crm
