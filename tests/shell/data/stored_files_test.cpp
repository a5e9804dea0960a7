#include "platform/database/stored_files.h"

#include "support/printers.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

#include <sys/resource.h>

namespace crm {
namespace {

/// No file of this process may grow beyond a size, whoever runs it. A write then fares as on a full disk: it puts in
/// what fits and says so only when it tries again.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limited = before_;
        limited.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*signal_)(int);
};

QByteArray contentAt(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "(unreadable)";
}

TEST(StoredFiles, AFileThatDoesNotFitIsNotHandedOutAndSaysWhy)
{
    // Less than a write buffer over the limit, and far more.
    for (const qsizetype size : {50'000, 1'000'000}) {
        const QByteArray content(size, 'x');
        StoredFiles files;
        StoredFile copy;
        {
            const FileSizeLimit limit(40'000);
            copy = files.handOut(content);
        }
        EXPECT_EQ(copy.path, "") << size;

        const StoredFile later = files.handOut(content);
        EXPECT_TRUE(contentAt(later.path) == content) << size;
        EXPECT_EQ(later.fault, "");
        EXPECT_EQ(copy.fault, QDir::toNativeSeparators(later.path) + ": " + std::strerror(EFBIG));
        EXPECT_EQ(QDir(QFileInfo(later.path).path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << size;
    }
}

} // namespace
} // namespace crm
