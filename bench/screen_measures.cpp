/*
 * Works the program's screens inside this process through User and times each action until it is
 * painted, mostly beside a bare Qt program or the same action on a small database. medians() calls
 * the samplers in turn and many times over, so each has to leave the workspace ready for the next.
 * confirm() throws when the expected effect is absent, which keeps an action that did nothing out
 * of the table. Databases are declared before the users and bare programs that work on them, and
 * so outlive them.
 */
#include "attention/attention.h"
#include "bare_list.h"
#include "calls/calls.h"
#include "catalogs/geography/geography.h"
#include "companies/companies.h"
#include "figures.h"
#include "measures.h"
#include "platform/ui/screen_window.h"
#include "sample_database.h"
#include "stopwatch.h"
#include "support/screens/user.h"
#include "telemarketing/telemarketing.h"

#include <QTableView>

#include <malloc.h>

#include <source_location>

namespace crm {

namespace {

// The row at which Ctrl+End must arrive in a list, whether the table has just as many rows or
// 32,000.
constexpr int rowLimit = 10'000;

/// A figure counts only if the screen did what was being timed.
void confirm(bool happened, std::source_location where = std::source_location::current())
{
    // The default argument is evaluated at the call, so the message names the function that called
    // confirm().
    if (!happened)
        throw std::runtime_error(std::string("Something else happened in ") + where.function_name());
}

double timeToOpen(User& user, const Action& entryProgram)
{
    const VLForm* before = workspace().active();
    const double time = untilPainted([&] { user.open(entryProgram); });
    // An entry program that opened nothing would leave the same form active. Closing comes after
    // the timing and is checked as well, or forms would pile up over the rounds.
    confirm(workspace().active() != before);
    user.closeBox();
    confirm(workspace().active() == before);
    return time;
}

/// The first opening on another database also connects to it, which a user's program does once a day.
double timeToOpen(User& user, const Action& entryProgram, const SampleDatabase& database)
{
    database.use();
    // Samplers that take turns on two databases switch at every call, so this opening, whose time
    // is dropped, is needed each time and not just once.
    timeToOpen(user, entryProgram);
    return timeToOpen(user, entryProgram);
}

/// The command for a bare list of the sectors, as large as the program's whole list screen.
QStringList bareSectors(User& user)
{
    // The list is opened only to learn its size, so that both lists have the same area to paint.
    // The settings must already name a database.
    user.open(wrubros);
    const QSize size = workspace().active()->window().size();
    user.closeBox();
    return {"open", "SELECT RubroId, RubroDscp FROM RUBRO ORDER BY RubroId", QString::number(size.width()),
            QString::number(size.height())};
}

void goToTheEnd(Engine engine, int rows, const QString& measure)
{
    const SampleDatabase database(engine, {.catalogs = rows});
    BareList bare(database.options());
    User user;
    const QStringList openBare = bareSectors(user);
    const auto [ours, theirs] = medians(
        [&] {
            user.open(wrubros);
            const double time = untilPainted([&] {
                user.press("Ctrl+End");
                // Inside the timed action, so that the message shown for the longer table counts
                // too.
                user.dismiss();
            });
            confirm(user.grid().currentIndex().row() == rowLimit - 1);
            user.closeBox();
            return time;
        },
        [&] {
            bare.run(openBare);
            // Only this answer is returned; opening and closing the bare list stay out of the
            // figure, as they do for ours. It goes to the same row, even if the table has more.
            const double time = bare.run({"go", QString::number(rowLimit)});
            bare.run({"close"});
            return time;
        });
    print(atMost(1, {measure, ours, "bare Qt list", theirs}));
}

double kilobytesInUse()
{
    const auto heap = mallinfo2();
    // `uordblks` leaves out the large blocks that malloc maps one by one; `hblkhd` adds them.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

} // namespace

void measureOpeningAList(Engine engine)
{
    const SampleDatabase few(engine, {});
    const SampleDatabase many(engine, {.catalogs = large});
    BareList bare(many.options());
    User user;
    const QStringList openBare = bareSectors(user);
    const auto [onMany, onFew, theirs] =
        medians([&] { return timeToOpen(user, wrubros, many); }, [&] { return timeToOpen(user, wrubros, few); },
                [&] {
                    const double time = bare.run(openBare);
                    bare.run({"close"});
                    return time;
                });
    // The same time is judged twice: against Qt alone, and against our own short list, which shows
    // how far it grows with the table.
    print(atMost(1.5, {"Open a list of 32,000 rows", onMany, "bare Qt list", theirs}));
    print(atMost(2, {"Open a list of 32,000 rows", onMany, "ours on 100 rows", onFew}));
}

void measureGoingToTheEnd(Engine engine)
{
    goToTheEnd(engine, rowLimit, "Ctrl+End, all of 10,000 rows");
    goToTheEnd(engine, large, "Ctrl+End, 10,000 of 32,000, and the message");
}

void measureLatestContacts(Engine engine)
{
    // A contact stays only if its company has no later one in state 1. The pairs are compared by
    // date first and by code second, so of two on the same day, with codes 5 and 9, the one with 9
    // stays and each company comes once.
    const QString joinedQuery =
        "SELECT E.EmpId, E.EmNom, E.EmpResp, S.EstDesc, P.ProdNom, R.RubroDscp FROM TELEMARKETING T"
        " JOIN EMPRESA E ON E.EmpId = T.EmpId JOIN RUBRO R ON R.RubroId = E.RubroId"
        " JOIN ESTADO S ON S.EstCod = T.EstCod JOIN PRODUCTO P ON P.ProdId = T.ProdId"
        " WHERE T.EstCod = 1 AND NOT EXISTS (SELECT 1 FROM TELEMARKETING L WHERE L.EmpId = T.EmpId AND L.EstCod = 1"
        " AND (L.TeleFecha, L.TeleCod) > (T.TeleFecha, T.TeleCod)) ORDER BY E.EmpId";
    SampleDatabase database(engine, {.companies = rowLimit, .records = large});
    const QString state = database.other.value("SELECT EstDesc FROM ESTADO WHERE EstCod = 1").toText();
    BareList bare(database.options());
    User user;
    const auto [ours, theirs] = medians(
        [&] {
            user.open(wempresas);
            const double time = untilPainted([&] { user.pick("Estados", state); });
            // Every company must appear. Company 3 has contacts 3, 10003, 20003 and 30003; the
            // first is in state 2, as 3 divides by 3, but 10003 is in state 1. Any three contacts
            // in a row of one company include just one in state 2.
            confirm(user.rowCount() == rowLimit);
            user.closeBox();
            return time;
        },
        [&] {
            return bare.run({"read", joinedQuery});
        });
    // Either condition is enough. Beside a query of 20 ms, 90 ms is more than three times as long
    // but still meets the target.
    print({"Latest contacts of 10,000 companies", ours, "one joined query", theirs, "≤ 3, or < 100 ms",
           ours <= 3 * theirs || ours < 100});
}

void measureAttentionScreen(Engine engine)
{
    const SampleDatabase few(engine, {});
    const SampleDatabase many(engine, {large, large, large});
    User user;
    const auto [onMany, onFew] = medians([&] { return timeToOpen(user, watncliente, many); },
                                         [&] { return timeToOpen(user, watncliente, few); });
    print(atMost(2, {"Open the attention screen, 32,000 rows a table", onMany, "ours on 100 rows", onFew}));
}

void measureOpeningTransactions(Engine engine)
{
    const SampleDatabase database(engine, {.companies = large, .records = large});
    User user;
    // 32,000 is the key of the last row, in the calls as in the companies.
    const auto [call, company] = medians([&] { return timeToOpen(user, [] { tllamada(Mode::UPD, large); }); },
                                         [&] { return timeToOpen(user, [] { tempresa(Mode::UPD, large); }); });
    for (const auto& [measure, time] :
         {std::pair{"Open a call, 32,000 companies", call}, {"Open a company, 32,000 companies", company}})
        print({.measure = measure, .ours = time, .target = "< 100 ms", .met = time < 100});
}

void measureInsert(Engine engine)
{
    // The 22 rounds, with the one that does not count, insert two rows each. That makes 32,044,
    // which still fits a 16-bit key.
    SampleDatabase database(engine, {.catalogs = large});
    BareList bare(database.options());
    User user;
    user.open([] { trubro(Mode::INS, 0); });
    // The count goes through the second connection, which sees a new row only once it is
    // committed.
    const auto sectors = [&] { return database.other.value("SELECT COUNT(*) FROM RUBRO").toInt(); };
    const auto [ours, theirs, repaint] = medians(
        [&] {
            // Counted anew in each round, because the bare program adds rows to the same table.
            const int before = sectors();
            user.type("Farmacia");
            const double time = untilPainted([&] { user.press("Return"); });
            confirm(sectors() == before + 1);
            return time;
        },
        [&] {
            return bare.run({"write", "INSERT INTO RUBRO (RubroDscp) VALUES ('Farmacia')"});
        },
        [&] { return untilPainted([] { workspace().active()->window().update(); }); });
    // The bare program paints nothing for its insert, so the time of a mere repaint is allowed on
    // top: with 4 ms for theirs and 3 ms for the repaint, ours may take 1.5 * 4 + 3 = 9 ms.
    print({"Confirm an insert", ours, "bare insert and commit", theirs,
           QString("≤ 1.5, + repaint %1 ms").arg(repaint, 0, 'f', 1), ours <= 1.5 * theirs + repaint});
}

void measureMemoryGrowth(Engine engine)
{
    const SampleDatabase database(engine, {});
    User user;
    const auto inUseAfter = [&](int times) {
        for (int time = 0; time < times; ++time) {
            user.open(wciudad);
            timeToOpen(user, [] { tciudad(Mode::UPD, 1); });
            user.closeBox();
        }
        return kilobytesInUse();
    };
    const double before = inUseAfter(50); // Fonts, pictures and statements are kept from their first use.
    // A block of 32 bytes lost each time would come to 32,000 bytes, or 31.25 kB, just over the
    // target of 31.
    const double growth = inUseAfter(1000) - before;
    // The smallest block that could be lost each time has 32 bytes.
    print({.measure = "Heap growth, list and form opened 1,000 times",
           .ours = growth,
           .target = "< 31 kB",
           .met = growth < 31,
           .unit = "kB"});
}

} // namespace crm
