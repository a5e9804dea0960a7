#include "shell/office/document_service.h"

#include <QFileInfo>
#include <QWidget>

namespace crm {

DocumentFile::DocumentFile(const QString& name, bool readOnly)
    : path(QFileInfo(name).absoluteFilePath()), readOnly(readOnly)
{
    if (name.trimmed().isEmpty())
        throw OfficeFailure(OfficeError::BadArgument, "The document has no file name");
}

QString DocumentFile::title() const
{
    return QFileInfo(path).fileName();
}

bool DocumentFile::hasContent() const
{
    return readOnly || QFileInfo::exists(path);
}

void DocumentFile::checkWritable() const
{
    if (readOnly)
        throw OfficeFailure(OfficeError::ReadOnly, title() + " was opened read-only");
}

void DocumentFile::show(QWidget& window) const
{
    if (!window.isVisible())
        window.resize(800, 560);
    window.setAttribute(Qt::WA_QuitOnClose, false);
    window.setWindowTitle(title());
    window.setAccessibleName(title());
    window.show();
    window.raise();
}

} // namespace crm
