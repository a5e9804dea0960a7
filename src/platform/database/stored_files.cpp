#include "platform/database/stored_files.h"

#include "platform/database/database_error.h"

#include <QCryptographicHash>
#include <QMimeDatabase>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace crm {

namespace {

[[noreturn]] void fail(const QString& action, const QString& path, const QString& reason)
{
    throw DatabaseError({.message = QString("Cannot %1 %2: %3").arg(action, QDir::toNativeSeparators(path), reason)});
}

/// A local fault, which is no failure of the database: the row is still read, without the file.
StoredFile notWritten(const QString& place, const QString& reason)
{
    return {.fault = QDir::toNativeSeparators(place) + ": " + reason};
}

/// Qt's account of the last failure, or the system's when Qt has none.
QString reasonOf(const QFileDevice& file)
{
    const int systemError = errno;
    const bool told = file.error() != QFileDevice::NoError && !file.errorString().isEmpty();
    return told ? file.errorString() : QString::fromLocal8Bit(std::strerror(systemError));
}

/// Writes a file whole or not at all; the reason when not. Unbuffered, so that a full disk shows in the write that
/// meets it: a buffered QSaveFile may give no reason, or even commit a truncated file.
QString write(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return reasonOf(file);
    for (qint64 written = 0; written < content.size();) {
        // A short count is no failure yet; the next write gives the reason.
        const qint64 last = file.write(content.constData() + written, content.size() - written);
        if (last <= 0)
            return reasonOf(file);
        written += last;
    }
    return file.commit() ? QString() : reasonOf(file);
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
        return notWritten(QDir::tempPath(), folder_->errorString());

    const QString path = folder_->filePath(nameFor(content));
    if (holds(path, content))
        return {path};
    if (const QString reason = write(path, content); !reason.isEmpty())
        return notWritten(path, reason);
    return {path};
}

} // namespace crm
