/*
 * Reads commands from standard input, carries them out with plain Qt classes and answers each with
 * one line, the time in milliseconds. A database has to be connected first, because the later
 * queries use Qt's default connection, and a list has to be open before a command can move in it.
 * The one open list lives across commands in serve(). An SQL error that check() finds ends the
 * process, so its caller gets no answer.
 */
#include "stopwatch.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QWindow>

#include <iostream>
#include <map>
#include <optional>

namespace crm {

namespace {

void check(const QSqlError& error)
{
    if (error.isValid())
        qFatal("%s", qPrintable(error.text()));
}

/// Qt's table view over Qt's query model, both as they come.
class List {
public:
    List(const QString& sql, QSize size)
    {
        model_.setQuery(sql);
        check(model_.lastError());
        view_.setModel(&model_);
        view_.resize(size);
        view_.show();
        // show() returns before the window system has put the window up, so events are handled
        // here until it is exposed, and the time of opening covers that.
        while (!view_.windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    void goToRow(int number)
    {
        // The model may load its rows in portions, so a distant row exists only after enough calls
        // of fetchMore().
        while (model_.rowCount() < number && model_.canFetchMore())
            model_.fetchMore();
        view_.doItemsLayout(); // Or it scrolls no further than the rows that it had before.
        view_.setCurrentIndex(model_.index(number - 1, 0));
        if (!view_.viewport()->rect().intersects(view_.visualRect(view_.currentIndex())))
            qFatal("Row %d is not in sight", number);
    }

private:
    QSqlQueryModel model_;
    QTableView view_;
};

void readAll(const QString& sql)
{
    QSqlQuery query;
    query.setForwardOnly(true);
    query.exec(sql);
    check(query.lastError());
    for (const int columns = query.record().count(); query.next();) {
        for (int column = 0; column < columns; ++column)
            query.value(column);
    }
}

void writeAndCommit(const QString& sql)
{
    QSqlDatabase database = QSqlDatabase::database();
    database.transaction();
    // The query is a temporary and gone at the end of this statement, so it is no longer open when
    // the commit comes.
    check(QSqlQuery(sql).lastError());
    database.commit();
    check(database.lastError());
}

void connectTo(const QString& driver, const QString& name)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(driver);
    database.setDatabaseName(name);
    database.open();
    check(database.lastError());
}

/// Each line of the input is a command and its arguments, between tabs. The answer is the milliseconds that it took.
void serve()
{
    std::optional<List> list;
    QStringList words;
    // The lambdas hold `words` and `list` by reference, so the table is built once and each
    // command sees the line read last.
    const std::map<QString, std::function<void()>> commands{
        {"connect", [&] { connectTo(words[1], words[2]); }},
        {"open", [&] { list.emplace(words[1], QSize(words[2].toInt(), words[3].toInt())); }},
        {"go", [&] { list->goToRow(words[1].toInt()); }},
        {"close", [&] { list.reset(); }},
        {"read", [&] { readAll(words[1]); }},
        {"write", [&] { writeAndCommit(words[1]); }},
    };
    for (std::string line; std::getline(std::cin, line);) {
        words = QString::fromStdString(line).split(u'\t');
        const auto& command = commands.at(words[0]);
        // Decided before the command runs: "open" has no list yet but will paint, and "close"
        // still has one, so both are timed until the X server is done.
        const bool paints = list || words[0] == "open";
        // std::endl also flushes; an answer left in the buffer would keep the caller waiting.
        std::cout << (paints ? untilPainted(command) : milliseconds(command)) << std::endl;
    }
}

} // namespace

} // namespace crm

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    crm::serve();
}
