/*
 * Checks the sample database that the load script builds: its references must lead to existing
 * rows, and the lists of the main menu must have something to show. Each test starts by building
 * the file anew in SetUp, then reads it directly or through the screens.
 */
#include "app/main_window/main_menu.h"
#include "support/screens/screen_test.h"

#include <QProcess>

namespace crm {

namespace {

// A table with its key, and the columns elsewhere that hold this key, each written as table and
// column because their names can differ, as with ServTId and SevId.
struct Reference {
    const char* table;
    const char* key;
    std::vector<const char*> from;
};

const Reference references[] = {
    {"RUBRO", "RubroId", {"EMPRESA.RubroId"}},
    {"DEPARTATLOCALIDAD", "DeparCod", {"CIUDAD.DeparCod"}},
    {"CIUDAD", "CiudId", {"EMPRESA.CiudId"}},
    {"EMPRESA",
     "EmpId",
     {"EMPRESA.ConRespId", "LLAMADA.EmpId", "INSTALACION.EmpId", "CONTRATO.EmpId", "PRESUPUESTO.EmpId",
      "TELEMARKETING.EmpId"}},
    {"DEPARTAMENTO", "DptoId", {"PERSONAL.DptoId"}},
    {"PERSONAL", "Percod", {"TECNICOS.TecId", "USUARIO.UsuId", "LLAMADA.UsuDes"}},
    {"TECNICOS", "TecId", {"SERVICIOTECNICO.TecId"}},
    {"USUARIO", "UsuId", {"ALARMA.UsuId", "LLAMADA.UsuId", "TELEMARKETING.UsuId"}},
    {"TIPOSERVICIOS", "TipServID", {"LLAMADA.TipServID"}},
    {"TIPOSERVTEC", "ServTId", {"LLAMADA.ServTId", "SERVICIOTECNICO.SevId"}},
    {"LLAMADA", "LlaId", {"SERVICIOTECNICO.LlaId"}},
    {"PRODUCTO", "ProdId", {"INSTALACION.ProdId", "PRESUPUESTO.ProdId", "TELEMARKETING.ProdId"}},
    {"ESTADO", "EstCod", {"TELEMARKETING.EstCod"}},
};

class SampleData : public ScreenTest {
protected:
    void SetUp() override
    {
        // The connection is closed first, so that the file can be replaced beneath it, and opened
        // again on the new one. If the script fails, the assertion keeps the test from running.
        other.disconnect();
        QFile::remove(database.options().file);
        ASSERT_EQ(QProcess::execute(LOAD_SAMPLE_SCRIPT, {database.options().file}), 0);
        other.connect(database.options());
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, SampleData, testing::Values(Engine::SQLite), engineName);

TEST_P(SampleData, HasNoDanglingReference)
{
    // A 0 stands for no reference and is passed over, as is a null, for which the comparison is
    // not true.
    const QString dangling = "SELECT %1 FROM %2 WHERE %1 <> 0 AND %1 NOT IN (SELECT %3 FROM %4)";
    for (const auto& [table, key, from] : references) {
        for (const QString column : from)
            EXPECT_THAT(other.rows(dangling.arg(column, column.section(u'.', 0, 0), key, table)), IsEmpty())
                << qPrintable(column);
    }
}

TEST_P(SampleData, FillsEveryListOfTheMainMenu)
{
    for (const MainMenuPad& pad : bmenubar()) {
        for (const MainMenuBar& bar : pad.bars) {
            const bool isList = bar.entryProgram && bar.caption != "Tipos de Servicio";
            if (!isList)
                continue;
            user.open(bar.entryProgram);
            EXPECT_GT(user.rowCount(), 0) << qPrintable(bar.caption);
            // Back to the main menu before the next list is opened.
            user.press("Esc");
        }
    }
}

} // namespace crm
