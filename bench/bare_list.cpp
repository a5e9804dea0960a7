/*
 * Starts the bare program as a child process and talks with it in lines: a command with its
 * arguments between tabs goes out, one number comes back. The constructor connects the child to
 * the database before other commands can reach it. The destructor closes the child's input, which
 * ends its reading loop.
 */
#include "bare_list.h"

#include <QCoreApplication>

#include <stdexcept>

namespace crm {

BareList::BareList(const ConnectionOptions& database)
{
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QCoreApplication::applicationDirPath() + "/bare_list");
    if (database.engine == ConnectionOptions::Engine::Sqlite) {
        run({"connect", "QSQLITE", database.file});
        run({"read", "PRAGMA synchronous = EXTRA"}); // Its commits must be as safe as the program's.
    } else {
        run({"connect", "QODBC", "DRIVER={" + database.driver + "};" + database.connectionData});
    }
}

BareList::~BareList()
{
    process_.closeWriteChannel();
    process_.waitForFinished();
}

double BareList::run(const QStringList& command)
{
    process_.write(command.join(u'\t').toUtf8() + '\n');
    // An answer may arrive in pieces, so this waits for a whole line. waitForReadyRead() gives up
    // when the child has ended, but also after its default 30 seconds, so a slower command throws
    // too.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead())
            throw std::runtime_error("The bare program failed at: " + command.first().toStdString());
    }
    return process_.readLine().trimmed().toDouble();
}

} // namespace crm
