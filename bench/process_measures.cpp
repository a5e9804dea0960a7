/*
 * Measures programs from outside: it starts them as processes, watches one pixel of the screen to
 * learn when a window is up, and asks Linux for their memory and processor time by process number.
 * They must run one at a time, since each start first waits for that pixel to be black.
 * Installation gives the real program its database and settings file, and has to outlive the
 * process that uses them.
 */
#include "figures.h"
#include "measures.h"
#include "sample_database.h"
#include "stopwatch.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryFile>
#include <QThread>

#include <ctime>
#include <stdexcept>

namespace crm {

namespace {

/// Waits until the middle of the screen, which is black without a window, is painted or is black again.
void awaitScreen(bool painted)
{
    QScreen& screen = *QGuiApplication::primaryScreen();
    const QPoint middle = screen.geometry().center();
    const QDeadlineTimer patience(std::chrono::seconds(30));
    // The loop goes on while the screen is not as wished: with `painted` true as long as the pixel
    // is black, with false as long as it is not. A window that is black in the middle would never
    // be noticed.
    while (painted == (screen.grabWindow(0, middle.x(), middle.y(), 1, 1).toImage().pixelColor(0, 0) == Qt::black)) {
        if (patience.hasExpired())
            throw std::runtime_error("The screen does not change: run this through scripts/benchmark");
        QThread::usleep(500);
    }
}

/// A program that runs for as long as this object lives. Its path is taken from the benchmark's own folder.
class Running {
public:
    explicit Running(const QStringList& command)
    {
        // The window of the program before may still be on the screen. Taken for the new one's, it
        // would give a time near zero.
        awaitScreen(false);
        timeToStart = milliseconds([&] {
            process_.start(QCoreApplication::applicationDirPath() + u'/' + command.first(), command.sliced(1));
            awaitScreen(true);
        });
    }

    ~Running()
    {
        process_.kill();
        process_.waitForFinished();
    }

    double peakMegabytes() const
    {
        QFile status(QString("/proc/%1/status").arg(process_.processId()));
        status.open(QIODevice::ReadOnly);
        // VmHWM is the largest resident memory so far, in kB. A line "VmHWM: 51200 kB" is cut down
        // to 51200 and gives 50.
        return QString(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0).toDouble() / 1024;
    }

    double processorMilliseconds() const
    {
        clockid_t clock{};
        timespec used{};
        // The process's own clock adds up the time of all its threads since the start, so a caller
        // interested in a period subtracts two readings. Both calls return something other than 0
        // on failure.
        if (clock_getcpuclockid(static_cast<pid_t>(process_.processId()), &clock) || clock_gettime(clock, &used))
            throw std::runtime_error("The program has ended");
        return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
    }

    double timeToStart;

private:
    QProcess process_;
};

/// The real program, set up for a large database.
class Installation {
public:
    explicit Installation(Engine engine) : database_(engine, {large, large, large})
    {
        const ConnectionOptions& options = database_.options();
        const QString server = "driver=" + options.driver + "\nconnection=" + options.connectionData;
        settings_.open();
        settings_.write(("[database]\n" + (engine == Engine::SQLite ? "file=" + options.file : server)).toUtf8());
        settings_.close();
    }

    // The path is relative because Running puts the benchmark's own folder in front of it.
    QStringList command() const { return {"../crm_talvenor", "--settings", settings_.fileName()}; }

private:
    SampleDatabase database_;
    QTemporaryFile settings_;
};

double peakAfterStart(const QStringList& command)
{
    const Running program(command);
    // The window is up by now, but loading may go on; the second lets that count towards the peak.
    QThread::sleep(1);
    return program.peakMegabytes();
}

} // namespace

void measureStart(Engine engine)
{
    const Installation installation(engine);
    const QStringList ours = installation.command();
    const QStringList bare{"bare_window"};
    // Each Running is a temporary, so its program is killed and waited for before the next sampler
    // starts another.
    const auto [ourTime, bareTime] =
        medians([&] { return Running(ours).timeToStart; }, [&] { return Running(bare).timeToStart; });
    print(atMost(1.5, {"Start to the main window", ourTime, "empty Qt window", bareTime}));
    print(atMost(1.5, {.measure = "Peak memory",
                       .ours = peakAfterStart(ours),
                       .beside = "empty Qt window",
                       .theirs = peakAfterStart(bare),
                       .unit = "MB"}));
}

void measureIdling(Engine engine)
{
    const Installation installation(engine);
    const Running program(installation.command());
    // What is left to do after the first painting must not count as idling.
    QThread::sleep(1);
    const double before = program.processorMilliseconds();
    QThread::sleep(10);
    const double used = program.processorMilliseconds() - before;
    print({.measure = "Processor time in 10 idle seconds", .ours = used, .target = "< 10 ms", .met = used < 10});
}

} // namespace crm
