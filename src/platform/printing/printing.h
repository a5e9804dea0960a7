#pragma once

#include <QString>

#include <memory>

class QPrinter;
class QTextDocument;

namespace crm {

/// The named printer, or the default one for an empty name. When the system has no such printer the result is not
/// `isRealPrinter`, and serves only for previews and files.
std::unique_ptr<QPrinter> openPrinter(const QString& name = {});

bool isRealPrinter(const QPrinter& printer);

/// Prints on the default printer, or opens a preview and waits for it to close. Throws `OfficeFailure`.
void printDocument(const QTextDocument& document, const QString& title, bool preview);

} // namespace crm
