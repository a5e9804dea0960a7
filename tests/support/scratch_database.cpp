/*
 * Creates a database for one test and removes it afterwards. For SQLite that is a file in a
 * temporary folder; for PostgreSQL it is a copy of a template database, made and dropped over a
 * short connection of its own.
 */
#include "support/scratch_database.h"

#include <QUuid>

#include <libpq-fe.h>

#include <memory>
#include <stdexcept>

namespace crm {

namespace {

/// Runs a command that cannot be part of a transaction. Returns its error message.
std::string administer(const QString& command)
{
    // A failed attempt also gives an object, which holds the error text and must be closed too.
    const std::unique_ptr<PGconn, void (*)(PGconn*)> server(PQconnectdb("dbname=postgres"), PQfinish);
    if (PQstatus(server.get()) == CONNECTION_OK)
        PQclear(PQexec(server.get(), qPrintable(command)));
    return PQerrorMessage(server.get());
}

} // namespace

ScratchDatabase::ScratchDatabase(Engine engine)
{
    if (engine == Engine::SQLite) {
        options_.file = folder_.filePath("crm.db");
        return;
    }
    if (qEnvironmentVariableIsEmpty("CRM_TEST_SERVER"))
        throw std::runtime_error("No PostgreSQL server: run this through scripts/with-postgres");

    // This form of the UUID is only hexadecimal digits, so the name needs no quotes in SQL.
    nameOnServer_ = "crm_" + QUuid::createUuid().toString(QUuid::Id128);
    if (const auto error = administer("CREATE DATABASE " + nameOnServer_ + " TEMPLATE crm_template"); !error.empty())
        throw std::runtime_error(error);
    options_ = {.engine = ConnectionOptions::Engine::Odbc,
                .driver = "PostgreSQL Unicode",
                .connectionData = qEnvironmentVariable("CRM_TEST_SERVER") + ";DATABASE=" + nameOnServer_};
}

ScratchDatabase::~ScratchDatabase()
{
    // FORCE ends sessions still open on the database, which would otherwise block the drop.
    if (!nameOnServer_.isEmpty())
        administer("DROP DATABASE " + nameOnServer_ + " WITH (FORCE)");
}

} // namespace crm
