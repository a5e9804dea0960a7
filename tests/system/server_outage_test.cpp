#include "catalogs/geography/geography.h"
#include "system/contact_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <iostream>
#include <thread>

namespace crm {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// The server goes away while the program is open: packets vanish, as when a cable is pulled, or the server restarts.
/// Each test runs again in a process of its own, beside a new cluster that it may stop and start; one that cuts the
/// network does so in a network namespace of its own, so that the rule that drops packets touches nothing else.
class ServerOutage : public ContactTest {
protected:
    static bool besideOwnServer() { return qEnvironmentVariableIsSet("CRM_OWN_SERVER"); }

    /// Runs this same test again beside a new cluster; in a new network namespace, or skips where none can be made.
    static void runBesideOwnServer(bool inOwnNetwork)
    {
        // `timeout` ends the whole tree, the cluster included, if the test hangs.
        const auto run = [inOwnNetwork](const QString& script, const QStringList& arguments) {
            QProcess process;
            process.setProcessChannelMode(QProcess::MergedChannels);
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("CRM_OWN_SERVER", "1");
            process.setProcessEnvironment(environment);
            const QStringList network =
                inOwnNetwork ? QStringList{"unshare", "--net", "sh", "-c", "ip link set lo up && " + script, "sh"}
                             : QStringList{"sh", "-c", script, "sh"};
            process.start("timeout", QStringList{"150"} + network + arguments);
            process.waitForFinished(170'000);
            return std::pair{process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
                             process.readAll().toStdString() + (process.error() == QProcess::FailedToStart
                                                                    ? process.errorString().toStdString()
                                                                    : "")};
        };
        if (inOwnNetwork) {
            if (const auto [made, output] = run("iptables -A INPUT -p tcp --dport 1 -j DROP", {}); !made)
                GTEST_SKIP() << "No network namespace with iptables here: " << output;
        }

        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        const auto [passed, output] =
            run(R"(exec "$@")", {WITH_POSTGRES, QCoreApplication::applicationFilePath(),
                                 QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
        EXPECT_TRUE(passed) << output;
    }

    /// Drops every packet to or from the server's port, or lets them through again.
    static void cut(bool on)
    {
        const QString port = qEnvironmentVariable("PGPORT");
        for (const QString direction : {"--dport", "--sport"})
            ASSERT_EQ(
                QProcess::execute("iptables", {on ? "-A" : "-D", "INPUT", "-p", "tcp", direction, port, "-j", "DROP"}),
                0);
    }

    /// Stops the server, which ends every session, and starts it again.
    static void restart()
    {
        for (const char* step : {"stop", "start"})
            ASSERT_EQ(QProcess::execute(qEnvironmentVariable("CRM_TEST_SERVER_CONTROL"), {step}), 0) << step;
    }

    /// While the program sits idle, the server goes away and comes back. Then the first reload shows what another
    /// user added meanwhile, and the first confirm saves once, and neither says a word.
    void comesBackAfter(const std::function<void()>& outage)
    {
        other.run("INSERT INTO [RUBRO] ([RubroDscp]) VALUES ('Salud')");
        user.menu("Utitlitarios", "Rubros");

        outage();
        other.connect(database.options());
        other.run("INSERT INTO [RUBRO] ([RubroDscp]) VALUES ('Bancos')");
        user.press("F5");
        EXPECT_EQ(user.dismiss(), User::nothing);
        EXPECT_THAT(user.rows(), ElementsAre("1|Salud", "2|Bancos"));

        user.press("Ins");
        user.fill("Descripcion", "Comercio");
        outage();
        user.click("Confirmar");
        EXPECT_EQ(user.dismiss(), User::nothing);
        other.connect(database.options());
        EXPECT_THAT(other.rows("SELECT [RubroDscp] FROM [RUBRO] ORDER BY [RubroId]"),
                    ElementsAre("Salud", "Bancos", "Comercio"));
        EXPECT_EQ(fatalStops(), 0);
    }
};

INSTANTIATE_TEST_SUITE_P(, ServerOutage, testing::Values(Engine::PostgreSQL), engineName);

TEST_P(ServerOutage, ACutNetworkIsALostConnectionWithinSecondsAndTheNextActionAfterItWorks)
{
    if (!besideOwnServer())
        return runBesideOwnServer(true);

    // On a live network, a statement may take longer than it takes to give up on a cut one.
    EXPECT_EQ(other.value("SELECT COUNT(*) FROM pg_sleep(12)"), 1);
    other.run("INSERT INTO [RUBRO] ([RubroDscp]) VALUES ('Salud')");
    user.menu("Utitlitarios", "Rubros");
    user.click("Actualizar");
    user.fill("Descripcion", "Sanidad");

    cut(true);
    // Idle for longer than a burst, so that the connection is checked first: the check waits for the network's
    // time-out, and no connect follows to wait for the login time-out as well.
    std::this_thread::sleep_for(1s);
    // The first finds the connection gone; the second cannot connect again.
    for (const char* message : {"connection has been lost", "timeout expired"}) {
        QElapsedTimer clock;
        clock.start();
        user.click("Confirmar");
        EXPECT_THAT(user.dismiss().toStdString(), HasSubstr(message));
        EXPECT_LT(clock.elapsed(), 15'000);
        std::cout << "Failed after " << clock.elapsed() << " ms: " << message << std::endl;
        EXPECT_EQ(user.dismiss(), User::nothing);
        EXPECT_EQ(fatalStops(), 0);
        EXPECT_EQ(user.screen(), "Rubro");
        EXPECT_EQ(user.shown("Descripcion"), "Sanidad");
    }
    cut(false);
    // The other user's connection was cut too.
    other.connect(database.options());
    EXPECT_THAT(other.rows("SELECT [RubroDscp] FROM [RUBRO]"), ElementsAre("Salud"));

    user.click("Confirmar");
    EXPECT_EQ(user.dismiss(), User::nothing);
    EXPECT_THAT(other.rows("SELECT [RubroDscp] FROM [RUBRO]"), ElementsAre("Sanidad"));
    EXPECT_EQ(user.screen(), "Rubros");
    EXPECT_THAT(user.rows(), ElementsAre("1|Sanidad"));
}

TEST_P(ServerOutage, AConnectionCutWhileIdleIsMadeAgainSilently)
{
    if (!besideOwnServer())
        return runBesideOwnServer(true);
    // Longer than the keep-alives wait, so that the connection has died by the time the user acts.
    comesBackAfter([] {
        cut(true);
        std::this_thread::sleep_for(30s);
        cut(false);
    });
}

TEST_P(ServerOutage, AConnectionThatARestartEndedIsMadeAgainSilently)
{
    if (!besideOwnServer())
        return runBesideOwnServer(false);
    // A restart of the server itself takes longer than a burst of actions.
    comesBackAfter([] {
        restart();
        std::this_thread::sleep_for(1s);
    });
}

} // namespace
} // namespace crm
