#pragma once

#include <QByteArray>
#include <QString>

namespace crm {

/// The whole content of a file. Throws `OfficeFailure`.
QByteArray readDocumentFile(const QString& path);

/// Gives a file this content, or throws `OfficeFailure` and leaves it as it was.
void writeDocumentFile(const QString& path, const QByteArray& content);

/// The path with the extension added, unless its file name has one already.
QString withDefaultExtension(const QString& path, const QString& extension);

} // namespace crm
