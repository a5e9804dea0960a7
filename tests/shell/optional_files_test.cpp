#include "shell/help.h"
#include "shell/messages.h"
#include "shell/saved_values.h"
#include "shell/settings.h"
#include "support/printers.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace crm {

namespace {

void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.setPermissions(file.permissions() | QFile::ExeOwner);
}

} // namespace

TEST(SavedValues, GoToTheirGlobalsOrAreKept)
{
    const QTemporaryDir folder;
    write(folder.filePath("vl_posky.dat"), "VL_MSGL = por\r\nnothing here\nFiltro=a=ñ\n");
    restoreSavedValues(folder.path());
    EXPECT_EQ(std::exchange(vl_msgl, "spa"), "por");
    EXPECT_EQ(savedValue("filtro"), "a=ñ");
    EXPECT_FALSE(savedValue("nothing here"));
}

TEST(Help, OpensTheViewerAtTheTopicOrSaysWhatIsMissing)
{
    const QTemporaryDir folder;
    const QString startFolder = QDir::currentPath();
    const Settings before = settings();
    QDir::setCurrent(folder.path());
    settings().helpViewer = folder.filePath("viewer");
    QString status;
    messageHost().showStatus = [&](const QString& text) { status = text; };

    showHelp(11);
    EXPECT_TRUE(status.contains("APPHLP.CHM"));
    write("apphlp.chm", "");
    showHelpContents();
    EXPECT_TRUE(status.contains("visor"));
    write("viewer", "#!/bin/sh\ntouch \"opened $1 $2 ${3##*/}\"\n");
    showHelp(11);
    EXPECT_TRUE(QTest::qWaitFor([] { return QFile::exists("opened -c 11 apphlp.chm"); }));

    messageHost() = {};
    settings() = before;
    QDir::setCurrent(startFolder);
}

} // namespace crm
