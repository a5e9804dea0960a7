#include "shell/data/default_connection.h"

#include "shell/settings.h"

namespace crm {

namespace {

std::unique_ptr<Connection> hconn_default;
bool abandoned = false;
bool lost = false;

} // namespace

Connection& vl_csc01()
{
    if (!hconn_default) {
        hconn_default = openConnection(settings().database);
        lost = false;
    }
    return *hconn_default;
}

bool vlconnected()
{
    return hconn_default != nullptr;
}

void vl_csend()
{
    hconn_default.reset();
    abandoned = false;
    lost = false;
}

void dropLostConnection()
{
    const bool wasPending = inTransaction() || abandoned;
    vl_csend();
    if (wasPending)
        abandonTransaction();
    lost = true;
}

bool connectionWasLost()
{
    return lost;
}

bool inTransaction()
{
    return hconn_default && hconn_default->inTransaction();
}

void rollback()
{
    abandoned = false;
    try {
        if (hconn_default)
            hconn_default->rollback();
    } catch (const DatabaseError&) {
        // The server undoes the work of a connection that ends. The next call connects again, or says why it cannot.
        vl_csend();
    }
}

void abandonTransaction()
{
    rollback();
    abandoned = true;
}

bool transactionAbandoned()
{
    return abandoned;
}

} // namespace crm
