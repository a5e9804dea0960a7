/*
 * Runs withKeepAlives on ODBC connection texts and compares each result exactly with the text
 * expected. The DRIVER entry decides what is added: PostgreSQL drivers get libpq parameters inside
 * pqopt, and Microsoft's numbered ODBC drivers get keywords of their own. Texts with another
 * driver, or with only a DSN, come back unchanged.
 */
#include "platform/database/keep_alive.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace crm {
namespace {

// Order and spacing count, because the cases paste this into texts that are compared whole.
const QString ours = "keepalives=1 keepalives_idle=5 keepalives_interval=2 keepalives_count=3 tcp_user_timeout=10000";

TEST(KeepAlives, AreAddedForTheDriversThatHaveThemUnlessTheTextSetsThem)
{
    // In the first case "}}" is an escaped brace, so ";pqopt=b" still belongs to the password and
    // a real pqopt is added at the end. Keywords match in either case: keepaliveinterval=3 keeps
    // out KeepAliveInterval=1, but KeepAlive=5 is still added.
    const std::pair<QString, QString> cases[] = {
        {"DRIVER={PostgreSQL Unicode};SERVER=db;PORT=5432;UID=ana;PWD={a;pqopt=b}}c};CommLog=0",
         "DRIVER={PostgreSQL Unicode};SERVER=db;PORT=5432;UID=ana;PWD={a;pqopt=b}}c};CommLog=0;pqopt={" + ours + "}"},
        // A data source does not show its driver.
        {"DSN=crm;UID=ana;PWD=x", "DSN=crm;UID=ana;PWD=x"},
        // The user's own parameters come last, so that libpq takes them.
        {"DRIVER={PostgreSQL Unicode};pqopt={sslmode=require application_name='a}}b'};SERVER=db",
         "DRIVER={PostgreSQL Unicode};pqopt={" + ours + " sslmode=require application_name='a}}b'};SERVER=db"},
        {"DRIVER=/usr/lib/odbc/psqlodbcw.so;PQOPT=keepalives_idle=60;",
         "DRIVER=/usr/lib/odbc/psqlodbcw.so;PQOPT={" + ours + " keepalives_idle=60};"},
        // The driver refuses libpq's parameter beside its own keyword for the same.
        {"DRIVER={PostgreSQL Unicode};KeepaliveTime=30;",
         "DRIVER={PostgreSQL Unicode};KeepaliveTime=30;pqopt={keepalives_interval=2 keepalives_count=3 "
         "tcp_user_timeout=10000}"},
        {"DRIVER={ODBC Driver 18 for SQL Server};SERVER=db",
         "DRIVER={ODBC Driver 18 for SQL Server};SERVER=db;KeepAlive=5;KeepAliveInterval=1;"},
        {"DRIVER={ODBC Driver 17 for SQL Server};keepaliveinterval=3;",
         "DRIVER={ODBC Driver 17 for SQL Server};keepaliveinterval=3;KeepAlive=5;"},
        {"DRIVER={sql server};;SERVER=(local);DATABASE=CRM_Talvenor;trusted_connection=yes;;",
         "DRIVER={sql server};;SERVER=(local);DATABASE=CRM_Talvenor;trusted_connection=yes;;"},
        {"DRIVER={FreeTDS};SERVER=db", "DRIVER={FreeTDS};SERVER=db"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(withKeepAlives(text), expected);
}

} // namespace
} // namespace crm
