#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <iostream>

/// Runs the tests without a display and away from the user's own settings and data.
int main(int argc, char** argv)
{
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");

    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        // The windowless platform remarks on every menu that it cannot raise.
        if (!message.startsWith("This plugin does not support"))
            std::cerr << message.toStdString() << '\n';
    });

    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
