/*
 * Translates a driver's failure into a result that does not depend on the database product.
 * `classify` picks the product's table or function, gets a result from the native code, the SQL
 * state or the message text, and adds whether that result is fatal. The error routine chooses its
 * next step from both. Whether the connection is lost is judged separately, from the same
 * diagnostic.
 */
#include "shell/data/error_maps.h"

#include <QList>

#include <map>

namespace crm {

namespace {

using enum DbResult;

/// The native codes of each result.
using ErrorMap = std::map<DbResult, QList<int>>;

// Each table runs from result to codes, and a code should stand under one result only: `lookUp`
// takes the first match in the order of the `DbResult` values.
const ErrorMap VL_SQLServer_error_map = {
    {NotFound, {100}},     {Duplicate, {2627, 2601}},
    {Locked, {903, 1222}}, {Missing, {208, 3701, 3703, 3704, 3727, 3728, 4902}},
    {Fatal, {503}},
};
const ErrorMap VL_Oracle_error_map = {
    {NotFound, {1403, 100}}, {Duplicate, {1}}, {Locked, {54}}, {Missing, {942, 950, 1418, 1432, 2443, 2289, 4080}},
    {Exists, {955}},         {Fatal, {2291}},
};
const ErrorMap VL_DB2_error_map = {
    {NotFound, {100}}, {Duplicate, {-803}}, {Locked, {-911}}, {Missing, {-204}}, {ExistsInDb2, {-601}}, {Fatal, {-530}},
};
// Differs from the DB2 table only in the code for a lock.
const ErrorMap VL_DB2400_error_map = {
    {NotFound, {100}}, {Duplicate, {-803}}, {Locked, {-913}}, {Missing, {-204}}, {ExistsInDb2, {-601}}, {Fatal, {-530}},
};
const ErrorMap VL_Informix_error_map = {
    {NotFound, {100}},
    {Duplicate, {-239, -268, -346}},
    {Locked, {-243, -244, -245, -246}},
    {Missing, {-206, -319, -623}},
    {Fatal, {-691}},
};
// A failure listed under `Done` comes back to the caller as a success.
const ErrorMap VL_MySQL_error_map = {
    {Done, {4000}},
    {NotFound, {100}},
    {Duplicate, {1062}},
    {Missing, {1051, 1091, 1146, 1064}},
};

DbResult lookUp(const ErrorMap& map, int nativeCode)
{
    // Codes are compared whole, sign included: with the DB2 table -803 gives `Duplicate`, while
    // 803 is in no list and gives `Failed`.
    for (const auto& [result, codes] : map) {
        if (codes.contains(nativeCode))
            return result;
    }
    return Failed;
}

/// Old drivers give one native code for everything, and only the text tells.
DbResult byPostgreSqlText(const QString& message)
{
    const auto says = [&](const char* words) { return message.contains(words, Qt::CaseInsensitive); };
    if (says("Cannot insert a duplicate key into unique index"))
        return Duplicate;
    // Both halves are needed: "relation "orders" does not exist" gives `Missing`, but "does not
    // exist" without a table, relation or index stays `Failed`.
    const bool missingTable = says("does not exist") && (says("table") || says("Relation"));
    const bool missingIndex = says("index") && (says("nonexistent") || says("does not exist"));
    return missingTable || missingIndex ? Missing : Failed;
}

DbResult VL_PostgreSQL_error_map(const Diagnostic& failure)
{
    // The SQL state decides first, whatever the native code. The text is searched only for an
    // unlisted state with one of the two catch-all codes.
    static const std::map<QString, DbResult> states = {
        {"23505", Duplicate}, {"55P03", Locked}, {"40P01", Locked}, {"42P01", Missing}, {"42S02", Missing},
    };
    if (const auto known = states.find(failure.state); known != states.end())
        return known->second;
    if (failure.nativeCode == -1 || failure.nativeCode == 110)
        return byPostgreSqlText(failure.message);
    return failure.nativeCode == 100 ? NotFound : Failed;
}

DbResult sqliteErrorMap(const Diagnostic& failure)
{
    // An extended code carries the basic one in its low byte, as 261 = 256 + 5. `lookUp` does not
    // strip the rest, so each variant has to be listed.
    static const ErrorMap extendedCodes = {{Duplicate, {1555, 2067}}, {Locked, {5, 6, 261, 262, 517, 773}}};
    // The text is tested first because the codes below have no entry for `Missing`.
    return failure.message.startsWith("no such table") ? Missing : lookUp(extendedCodes, failure.nativeCode);
}

DbResult resultOf(const Diagnostic& failure)
{
    switch (failure.product) {
    case Product::SqlServer:
        return lookUp(VL_SQLServer_error_map, failure.nativeCode);
    case Product::Oracle:
        return lookUp(VL_Oracle_error_map, failure.nativeCode);
    case Product::Db2:
        return lookUp(VL_DB2_error_map, failure.nativeCode);
    case Product::Db2400:
        return lookUp(VL_DB2400_error_map, failure.nativeCode);
    case Product::Informix:
        return lookUp(VL_Informix_error_map, failure.nativeCode);
    case Product::PostgreSql:
        return VL_PostgreSQL_error_map(failure);
    case Product::Sqlite:
        return sqliteErrorMap(failure);
    case Product::MySql:
        return lookUp(VL_MySQL_error_map, failure.nativeCode);
    case Product::Unknown:
        break;
    }
    // An unidentified product can still be recognised when its driver names itself in the message.
    const bool namesMySql = failure.message.contains("MYSQL", Qt::CaseInsensitive);
    return namesMySql ? lookUp(VL_MySQL_error_map, failure.nativeCode) : Failed;
}

} // namespace

ErrorClass classify(const Diagnostic& failure)
{
    const DbResult result = resultOf(failure);
    // Informix is the exception: its `Fatal` code -691 is reported and the program goes on,
    // whereas Oracle's 2291 ends it under `OnFailure::Report`.
    return {result, result == Failed || (result == Fatal && failure.product != Product::Informix)};
}

// Independent of `classify`: a failure that is `Failed` there can also be a loss, and the error
// routine then reports it instead of ending the program.
bool isConnectionLost(const Diagnostic& failure)
{
    // The standard class of connection failures, and PostgreSQL's own for a session that it has ended.
    return failure.connectionLost || failure.state.startsWith("08") || failure.state.startsWith("57P");
}

} // namespace crm
