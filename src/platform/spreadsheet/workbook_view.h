#pragma once

#include <QTabWidget>

#include <memory>

class QTextDocument;

namespace crm {

class Workbook;
struct Sheet;

/// A window that shows a workbook, a tab for each sheet.
class WorkbookWindow : public QTabWidget {
public:
    explicit WorkbookWindow(const Workbook& workbook);

    /// Shows what the workbook holds now.
    void refresh();

private:
    const Workbook& workbook_;
};

/// A sheet's cells as a table that can be printed.
std::unique_ptr<QTextDocument> printableSheet(const Sheet& sheet);

} // namespace crm
