#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace crm {

/// An empty folder that is the current one for as long as it lives.
class ScratchFolder {
public:
    ScratchFolder() { QDir::setCurrent(folder_.path()); }
    ~ScratchFolder() { QDir::setCurrent(previous_); }

    /// Writes a file and gives its full path.
    QString write(const QString& name, const QByteArray& content) const
    {
        QFile file(folder_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        return file.fileName();
    }

    /// Writes a shell script that can be run and gives its full path.
    QString writeScript(const QString& name, const QByteArray& commands) const
    {
        const QString path = write(name, "#!/bin/sh\n" + commands + '\n');
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        return path;
    }

    QByteArray read(const QString& name) const
    {
        QFile file(folder_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

private:
    QString previous_ = QDir::currentPath();
    QTemporaryDir folder_;
};

} // namespace crm
