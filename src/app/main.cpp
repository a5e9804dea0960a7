/*
 * Starts the application in two passes over the same command line. The first, checkCommandLine,
 * runs under a QCoreApplication that is gone before main makes the real QApplication, since only
 * one may exist at a time. umenuprincipal then applies the theme, loads the settings, restores the
 * saved values and opens the main window in a Workspace before it enters the event loop.
 */
#include "app/main_window/main_window.h"
#include "framework/form/workspace.h"
#include "platform/ui/application_frame.h"
#include "platform/ui/theme.h"
#include "shell/data/default_connection.h"
#include "shell/messages.h"
#include "shell/saved_values.h"
#include "shell/settings_file.h"

#include <QApplication>
#include <QCommandLineParser>

#include <iostream>

namespace crm {

namespace {

const QCommandLineOption settingsOption("settings", "Lee la configuración de FILE.", "FILE");
const QCommandLineOption databaseOption("database", "Usa la base de datos SQLite FILE; la crea si no existe.", "FILE");

void declareOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription("Empresas, llamadas, servicio técnico, presupuestos, contratos e instalaciones.");
    parser.addHelpOption();
    parser.addOptions({settingsOption, databaseOption});
}

/// Answers --help and wrong options, which must not need a display.
void checkCommandLine(int argc, char** argv)
{
    const QCoreApplication withoutWindows(argc, argv);
    QCommandLineParser parser;
    declareOptions(parser);
    // Ends the whole process itself after --help or a wrong option, so a return from here means
    // that the arguments were accepted.
    parser.process(withoutWindows);
}

/// False, after saying why, when the program cannot start with these settings.
bool configure()
{
    QCommandLineParser parser;
    declareOptions(parser);
    parser.process(*qApp);
    if (const std::optional<QString> error = loadSettings(parser.value(settingsOption))) {
        std::cerr << error->toStdString() << '\n';
        vl_errmw(*error);
        return false;
    }
    if (parser.isSet(databaseOption))
        useDatabaseFile(parser.value(databaseOption));
    return true;
}

/// The main program. It ends when the frame closes.
int umenuprincipal()
{
    applyTheme();
    if (!configure())
        return EXIT_FAILURE;
    restoreSavedValues();

    // Declared before the Workspace and therefore run after its destruction: the screens are gone
    // when vl_csend is called. A failed configure returns earlier, without this call.
    const auto disconnect = qScopeGuard(vl_csend);
    Workspace screens;
    screens.frame().showMaximized();
    screens.dispatch(showMainWindow);
    return QApplication::exec();
}

} // namespace

} // namespace crm

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName("crm_talvenor");
    crm::checkCommandLine(argc, argv);
    const QApplication application(argc, argv);
    return crm::umenuprincipal();
}
