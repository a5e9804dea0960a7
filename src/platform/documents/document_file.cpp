#include "platform/documents/document_file.h"

#include "platform/documents/office_error.h"

#include <QFileInfo>
#include <QSaveFile>

namespace crm {

QByteArray readDocumentFile(const QString& path)
{
    QFile file(path);
    QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        throw OfficeFailure(OfficeError::CannotRead, QString("Could not read %1: %2").arg(path, file.errorString()));
    return content;
}

void writeDocumentFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw OfficeFailure(OfficeError::CannotWrite, QString("Could not write %1: %2").arg(path, file.errorString()));
}

QString withDefaultExtension(const QString& path, const QString& extension)
{
    return QFileInfo(path).fileName().contains('.') ? path : path + '.' + extension;
}

} // namespace crm
