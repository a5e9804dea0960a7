/*
 * Runs the chosen measures on each chosen engine and prints one table per engine, followed by the
 * load average. Words on the command line pick from the two tables of names, so "SQLite list" runs
 * one measure on one engine. A standard exception stops the whole run with its message and a
 * failing exit code.
 */
#include "figures.h"
#include "measures.h"

#include <QApplication>
#include <QFile>

#include <iostream>

namespace crm {

namespace {

template <class Thing>
using Named = std::vector<std::pair<QString, Thing>>;

const Named<Engine> engines{{"SQLite", Engine::SQLite}, {"PostgreSQL", Engine::PostgreSQL}};

const Named<void (*)(Engine)> measures{
    {"start", measureStart},
    {"idle", measureIdling},
    {"list", measureOpeningAList},
    {"end", measureGoingToTheEnd},
    {"contacts", measureLatestContacts},
    {"attention", measureAttentionScreen},
    {"transactions", measureOpeningTransactions},
    {"insert", measureInsert},
    {"growth", measureMemoryGrowth},
};

/// Those named on the command line, or all when it names none of them.
template <class Thing>
Named<Thing> chosen(const Named<Thing>& all)
{
    // Engines and measures are filtered apart, so naming just an engine runs all the measures on
    // it. arguments() needs the application object, so this must not be called before main() has
    // made it.
    Named<Thing> named = all;
    std::erase_if(named, [](const auto& each) { return !QCoreApplication::arguments().contains(each.first); });
    return named.empty() ? all : named;
}

void printLoad()
{
    if (QFile load("/proc/loadavg"); load.open(QIODevice::ReadOnly))
        std::cout << "\nLoad average: " << load.readAll().split(' ').first().toStdString() << '\n';
}

} // namespace

} // namespace crm

int main(int argc, char** argv)
try {
    // These variables must be set before QApplication exists, and the programs started later
    // inherit them. The folder is declared first so that it is removed only after the application
    // is gone.
    const QTemporaryDir home;
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(folder, home.path().toLocal8Bit());
    qputenv("LC_ALL", "C.UTF-8");
    const QApplication application(argc, argv);

    for (const auto& [name, engine] : crm::chosen(crm::engines)) {
        crm::printHeading(name);
        for (const auto& measure : crm::chosen(crm::measures))
            measure.second(engine);
        crm::printLoad();
    }
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}
