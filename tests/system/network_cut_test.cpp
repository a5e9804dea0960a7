#include "catalogs/geography/geography.h"
#include "system/contact_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <iostream>

namespace crm {
namespace {

using testing::HasSubstr;

/// Packets to and from the server vanish, as when a cable is pulled. The test runs in a network namespace of its
/// own, beside a server on that namespace's loopback, so that the rule that drops them touches nothing else.
class CutNetwork : public ContactTest {
protected:
    static bool inOwnNetwork() { return qEnvironmentVariableIsSet("CRM_OWN_NETWORK"); }

    /// Runs this same test again in a new network namespace, beside a new cluster; skips where none can be made.
    static void runInOwnNetwork()
    {
        // `timeout` ends the whole tree, the cluster included, if the test hangs.
        const auto inNewNetwork = [](const QString& script, const QStringList& arguments) {
            QProcess process;
            process.setProcessChannelMode(QProcess::MergedChannels);
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("CRM_OWN_NETWORK", "1");
            process.setProcessEnvironment(environment);
            process.start("timeout",
                          QStringList{"120", "unshare", "--net", "sh", "-c", "ip link set lo up && " + script, "sh"} +
                              arguments);
            process.waitForFinished(150'000);
            return std::pair{process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
                             process.readAll().toStdString() + (process.error() == QProcess::FailedToStart
                                                                    ? process.errorString().toStdString()
                                                                    : "")};
        };
        if (const auto [made, output] = inNewNetwork("iptables -A INPUT -p tcp --dport 1 -j DROP", {}); !made)
            GTEST_SKIP() << "No network namespace with iptables here: " << output;

        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        const auto [passed, output] =
            inNewNetwork(R"(exec "$@")", {WITH_POSTGRES, QCoreApplication::applicationFilePath(),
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
};

INSTANTIATE_TEST_SUITE_P(, CutNetwork, testing::Values(Engine::PostgreSQL), engineName);

TEST_P(CutNetwork, IsALostConnectionWithinSecondsAndTheNextActionAfterItWorks)
{
    if (!inOwnNetwork())
        return runInOwnNetwork();

    // On a live network, a statement may take longer than it takes to give up on a cut one.
    EXPECT_EQ(other.value("SELECT COUNT(*) FROM pg_sleep(12)"), 1);
    other.run("INSERT INTO [RUBRO] ([RubroDscp]) VALUES ('Salud')");
    user.menu("Utitlitarios", "Rubros");
    user.click("Actualizar");
    user.fill("Descripcion", "Sanidad");

    cut(true);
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

} // namespace
} // namespace crm
