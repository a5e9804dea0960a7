/*
 * Fills a scratch database with invented rows and makes it the one in the program's settings. Each
 * value is an SQL expression in the row's number, so the same sizes always ask for the same
 * contents. Tables that others refer to are filled first: catalogs, then companies, then records.
 * The filling goes through `other`, a connection of its own, which measures can also use to look
 * at the data.
 */
#include "sample_database.h"

#include "shell/data/default_connection.h"
#include "shell/settings.h"

namespace crm {

namespace {

// Expressions in "n", the row's number, that both engines understand.

/// The names come in no order, and some have accents.
const QString name = "substr('ComercialLogísticaFarmaciasÓptica dePanaderíaGanaderosMetalmecaTextilera',"
                     " n % 8 * 9 + 1, 9) || ' ' || (n * 7919 % 32003)";
// n % 21 runs from 0 to 20, so the days go from 10 to 30: always two digits and never past the end
// of March.
const QString day = "date('2026-03-' || (10 + n % 21))";

// Goes round the keys 1 to `rows`: with 100 rows, n = 100 gives 100 and n = 101 gives 1 again. It
// relies on keys without gaps and on `rows` above 0. The expression has no parentheses around it,
// so it fits only as a whole value.
QString keyAmong(int rows)
{
    return QString("(n - 1) % ").append(QString::number(rows)).append(" + 1");
}

void fill(OtherUser& other, Sizes sizes)
{
    const auto insert = [&](const QString& table, int rows, const QString& columns, const QStringList& values) {
        other.insertMany(table, columns, values.join(", "), rows);
    };
    const QString entry = keyAmong(sizes.catalogs);
    const QString company = keyAmong(sizes.companies);

    // Row 3, for example, is named "Óptica de 23757": 3 % 8 * 9 + 1 is 28, where that piece of
    // nine letters begins, and 3 * 7919 is still below 32003. As 7919 and 32003 have no common
    // divisor, the numbers do not repeat within 32,000 rows.
    for (const auto& [table, description] : {std::pair{"RUBRO", "RubroDscp"},
                                             {"DEPARTATLOCALIDAD", "DeparDes"},
                                             {"DEPARTAMENTO", "DptoNom"},
                                             {"TIPOSERVTEC", "ServTDscp"},
                                             {"PRODUCTO", "ProdNom"},
                                             {"ESTADO", "EstDesc"}})
        insert(table, sizes.catalogs, description, {name});
    // Here n itself can be the reference, because the table referred to has just as many rows.
    insert("CIUDAD", sizes.catalogs, "CiuDes, DeparCod", {name, "n"});
    insert("PERSONAL", sizes.catalogs, "PerNom, DptoId", {name, "n"});
    insert("TECNICOS", sizes.catalogs, "TecId", {"n"});
    insert("USUARIO", sizes.catalogs, "UsuId", {"n"});

    insert("EMPRESA", sizes.companies, "EmNom, EmpResp, EmpTel, EmpTipEmp, EmpCliSN, CiudId, RubroId, ConRespId",
           {name, name, "'021 555 ' || n", "'S'", "'S'", entry, entry, "n / 2"});

    // Two contacts in three are in the first state, and so are some of every company.
    insert("TELEMARKETING", sizes.records, "TeleFecha, TeleComen, EmpId, ProdId, UsuId, EstCod",
           {day, name, company, entry, entry, "CASE WHEN n % 3 = 0 THEN 2 ELSE 1 END"});
    insert("LLAMADA", sizes.records,
           "LlamEsta, LlaFecha, LlaHora, LlaCliNom, LlaResp, LlaDscrip, EmpId, UsuId, UsuDes, TipServID, ServTId",
           {"n % 3 + 1", day, "'10:30'", name, name, name, company, entry, entry, "4", entry});
    // Each order belongs to the call with its own number, so the calls must be there already, and
    // no fewer of them.
    insert("SERVICIOTECNICO", sizes.records, "SerEst, SerDir, ServFecPrev, SerTecCosto, LlaId, TecId, SevId",
           {"'P'", name, day, "n", "n", entry, entry});
    insert("INSTALACION", sizes.records, "InsFecha, DesTipRed, InstMonto, EmpId, ProdId",
           {day, name, "n", company, entry});
    insert("CONTRATO", sizes.records, "ContFecIni, ContFecFin, ContDscp, ContMon, EmpId",
           {day, day, name, "n", company});
    insert("PRESUPUESTO", sizes.records, "PreVenc, PresCant, PresMont, EmpId, ProdId", {day, "2", "n", company, entry});
}

} // namespace

SampleDatabase::SampleDatabase(Engine engine, Sizes sizes) : database_(engine)
{
    // `other` is declared before `database_` and so is made first; it can connect only here, once
    // there are options to connect with.
    other.connect(options());
    fill(other, sizes);
    // A server in use does this by itself sooner or later. Nobody does it for a SQLite file.
    if (engine == Engine::PostgreSQL)
        other.run("VACUUM ANALYZE");
    use();
}

SampleDatabase::~SampleDatabase()
{
    vl_csend();
    // Members are destroyed in reverse order, `database_` before `other`. Without this, `other`
    // would still be connected when its database goes.
    other.disconnect();
}

void SampleDatabase::use() const
{
    vl_csend();
    // This only names the database. The next screen to be opened connects to it.
    settings().database = options();
}

} // namespace crm
