/*
 * Runs eight separate processes on one database at once, then reads through another connection
 * what they left there. Each process writes ready, waits for a newline on its input, and reports
 * its attempts line by line. A clerk must therefore be awaited before it is released, and its
 * outcomes are read after it has ended by itself or been killed.
 */
#include "system/contact_fixture.h"

#include <QProcess>

#include <list>
#include <random>
#include <thread>

namespace crm {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;

constexpr int clerkCount = 8;
// Bounds each single wait, so a clerk that keeps writing may take longer in all.
constexpr int patienceMs = 120'000;

/// One run of clerk/busy_clerk.cpp.
class Clerk {
public:
    Clerk(const QString& job, int times, const ConnectionOptions& database)
    {
        process_.start(BUSY_CLERK,
                       {job, QString::number(times), database.file, database.driver, database.connectionData});
        // Kept from the start: a process that has ended reports 0, and the id is still needed
        // then.
        id_ = process_.processId();
    }

    qint64 id() const { return id_; }

    bool awaitWord(const QByteArray& word)
    {
        // Output read earlier counts too, and the newline keeps half a line from matching.
        while (!said_.contains(word + '\n') && process_.waitForReadyRead(patienceMs))
            said_ += process_.readAll();
        return said_.contains(word + '\n');
    }

    void go()
    {
        process_.write("\n");
        // QProcess buffers the write, so it is sent out before the test turns to the next clerk.
        process_.waitForBytesWritten();
    }

    void kill() { process_.kill(); }

    /// Waits for the end, and returns the outcome of each attempt.
    QStringList outcomes()
    {
        EXPECT_TRUE(process_.waitForFinished(patienceMs)) << "the clerk hangs";
        // Joins what awaitWord() already took with what came after it, and drops the first line,
        // "ready".
        return QString::fromUtf8(said_ + process_.readAll()).trimmed().split(u'\n').mid(1);
    }

private:
    QProcess process_;
    qint64 id_;
    QByteArray said_;
};

class SeveralUsers : public ContactTest {
protected:
    /// They all have their first change typed in before any confirms it.
    std::list<Clerk> startClerks(const QString& job, int times)
    {
        // A clerk can be neither copied nor moved, so the list builds it in place.
        std::list<Clerk> clerks;
        for (int i = 0; i < clerkCount; ++i)
            clerks.emplace_back(job, times, database.options());
        for (Clerk& clerk : clerks)
            EXPECT_TRUE(clerk.awaitWord("ready"));
        std::ranges::for_each(clerks, &Clerk::go);
        return clerks;
    }
};

INSTANTIATE_TEST_SUITE_P(, SeveralUsers, bothEngines(), engineName);

TEST_P(SeveralUsers, ChangingTheSameRowsLoseNoUpdate)
{
    constexpr int timesEachRow = 5;
    other.run("INSERT INTO [RUBRO] ([RubroDscp]) VALUES ('0'), ('0')");

    QStringList outcomes;
    for (Clerk& clerk : startClerks("count", 2 * timesEachRow))
        outcomes += clerk.outcomes();

    const QString total = QString::number(clerkCount * timesEachRow);
    EXPECT_THAT(other.rows("SELECT [RubroDscp] FROM [RUBRO]"), ElementsAre(total, total));
    EXPECT_THAT(outcomes, Each(AnyOf("confirmed", "RUBRO fue modificada.", "RUBRO reservado por otro")));
    // Without at least one collision, the right totals would prove nothing.
    EXPECT_THAT(outcomes, Contains("RUBRO fue modificada."));
}

TEST_P(SeveralUsers, KilledAtRandomLoseNoConfirmedWriteAndLeaveNoHalfOne)
{
    // Each kill lands between the two writes of a contact only now and then, so there are many, eight at work at a
    // time.
    constexpr int kills = 4 * clerkCount;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::list<Clerk> clerks = startClerks("contact", 1000);
    for (int killed = 0; killed < kills; ++killed) {
        Clerk& clerk = clerks.front();
        ASSERT_TRUE(clerk.awaitWord("confirmed"));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 50'000));
        clerk.kill();

        // The last one may have been committed with no time left to say so.
        const int confirmed = static_cast<int>(clerk.outcomes().count("confirmed"));
        // A contact carries its clerk's process id: after 7 confirmations, 7 or 8 rows may be
        // found.
        EXPECT_THAT(
            other.value("SELECT COUNT(*) FROM [TELEMARKETING] WHERE [TeleComen] = ?", {QString::number(clerk.id())})
                .toInt(),
            AnyOf(confirmed, confirmed + 1));
        EXPECT_EQ(uncountedContacts(), 0);

        clerks.pop_front();
        // Replacements follow the first 24 kills: 8 + 24 clerks make the 32 to kill.
        if (killed + clerkCount < kills) {
            Clerk& next = clerks.emplace_back("contact", 1000, database.options());
            ASSERT_TRUE(next.awaitWord("ready"));
            next.go();
        }
    }
}

} // namespace
} // namespace crm
