#include "platform/database/stored_files.h"

#include "platform/database/database_error.h"

#include <QCryptographicHash>
#include <QMimeDatabase>
#include <QSaveFile>

namespace crm {

namespace {

[[noreturn]] void fail(const QString& action, const QString& path, const QString& reason)
{
    throw DatabaseError({.message = QString("Cannot %1 %2: %3").arg(action, QDir::toNativeSeparators(path), reason)});
}

QString nameFor(const QByteArray& content)
{
    const QString name = QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex().left(24);
    const QString extension = QMimeDatabase().mimeTypeForData(content).preferredSuffix();
    return extension.isEmpty() ? name : name + u'.' + extension;
}

bool holds(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll() == content;
}

} // namespace

QByteArray contentOf(const StoredFile& stored)
{
    QFile file(withoutTrailingBlanks(stored.path));
    QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        fail("read", file.fileName(), file.errorString());
    return content;
}

StoredFile StoredFiles::handOut(const QByteArray& content)
{
    if (!folder_ || !folder_->isValid() || !QFileInfo::exists(folder_->path()))
        folder_.emplace();
    if (!folder_->isValid())
        fail("write in", QDir::tempPath(), folder_->errorString());

    const QString path = folder_->filePath(nameFor(content));
    if (!holds(path, content)) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
            fail("write", path, file.errorString());
    }
    return {path};
}

} // namespace crm
