/*
 * Checks two prompts that choose a company: wvl0010, which returns a key, and wlistaparaclientes,
 * which returns a Company with key, name and contact. A test opens a prompt, filters it, and looks
 * at the returned value once the prompt has closed. The seeded companies are stored out of name
 * order and differ in the filtered columns, so wrong sorting or a filter on the wrong column shows
 * up in the rows.
 */
#include "companies/companies.h"
#include "support/screens/screen_test.h"

namespace crm {

namespace {

using testing::FieldsAre;

class CompanyLists : public ScreenTest {
protected:
    CompanyLists()
    {
        other.run("INSERT INTO [EMPRESA] ([EmNom], [EmRuc], [EmpDV], [EmpTipEmp], [EmpDir], [CiudId], [ConRespId],"
                  " [EmpEst], [EmpCliSN], [EmpResp]) VALUES"
                  " ('BANANA SA', '80011', 1, 'S', 'Palma 1', 5, 3, 1, 'S', 'Berta'),"
                  " ('ANDES SRL', '48001', 9, 'U', 'La Palma', 0, 0, 2, 'N', 'Aldo'),"
                  " ('ANALIA', '70022', 4, 'S', 'Estrella', 2, 0, 0, '', 'Ana')");
    }

    // The prompt is still open when this returns; chosen is assigned when the prompt closes, so
    // read it only after that.
    void openList()
    {
        user.open([this] { chosen = wlistaparaclientes(); });
    }

    // Starts at -1 so that a prompt that never returned is not mistaken for one that returned no
    // company, which gives key 0.
    Company chosen{.key = -1};
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, CompanyLists, bothEngines(), engineName);

TEST_P(CompanyLists, EachFilterOfThePromptNarrowsByItsOwnColumn)
{
    const QString banana = "1|80011|1|S|5|3|Activo";
    const QString andes = "2|48001|9|U|0|0|Inactivo";
    const QString analia = "3|70022|4|S|2|0|";
    // Number filters keep the rows from the given value upwards: "4" on Emp DV keeps 9 and 4 but
    // drops 1. Text filters match the beginning: "800" drops 48001 and "Palma" drops "La Palma",
    // though both contain the text.
    const std::tuple<QString, QString, QStringList> cases[] = {
        {"Empresa Id", "2", {andes, analia}},  {"Ruc", "800", {banana}},       {"Emp DV", "4", {andes, analia}},
        {"Nombre", "ana", {analia}},           {"Tipo Empresa", "U", {andes}}, {"Direccion", "Palma", {banana}},
        {"Cod Ciudad", "2", {banana, analia}},
    };
    for (const auto& [filter, text, rows] : cases) {
        int key = 0;
        user.open([&] { key = wvl0010(); });
        user.fill(filter, text);
        user.press("F5");
        EXPECT_EQ(user.rows(), rows) << filter.toStdString();
        user.click("Confirmar");
        // The first cell is the key, and taking one character of it is enough while keys have a
        // single digit.
        EXPECT_EQ(key, rows.front().left(1).toInt());
    }
}

TEST_P(CompanyLists, TheListIsInNameOrderAndStandsOnTheFirstNameThatBeginsWithTheFilter)
{
    openList();
    // A click on the header must not sort the list by key: the rows below still come in name
    // order.
    user.clickHeader(" Empresa Id ");
    user.fill("Nombre", "an");
    user.press("Return");
    EXPECT_THAT(user.rows(), ElementsAre("3|ANALIA|", "2|ANDES SRL|No", "1|BANANA SA|Si"));

    user.clickCell(1, " Nombre ");
    EXPECT_THAT(user.rows(), ElementsAre("2|ANDES SRL|No"));
    user.doubleClick("Nombre");
    EXPECT_EQ(user.rowCount(), 3);

    user.fill("Nombre", "b");
    user.click("Confirmar");
    EXPECT_THAT(chosen, FieldsAre(1, "BANANA SA", "Berta"));
}

TEST_P(CompanyLists, WhenNoNameBeginsWithTheFilterTheFirstRowIsChosen)
{
    openList();
    // Two names contain an S but none begins with it, so the first by name, ANDES SRL, is current
    // and the second Return chooses it.
    user.fill("Nombre", " S");
    user.press("Return");
    EXPECT_EQ(user.status(), "");
    user.press("Return");
    EXPECT_THAT(chosen, FieldsAre(2, "ANDES SRL", "Aldo"));
}

TEST_P(CompanyLists, NuevoHandsBackTheCompanyJustCreatedOrNone)
{
    other.run("INSERT INTO [DEPARTATLOCALIDAD] ([DeparDes]) VALUES ('Central')");
    other.run("INSERT INTO [CIUDAD] ([DeparCod]) VALUES (1)");
    other.run("INSERT INTO [RUBRO] ([RubroDscp]) VALUES ('Taller')");
    openList();
    user.menu("Acciones", "Nuevo");
    // Giving up the new company also closes the prompt, which hands back an empty Company.
    user.press("Esc");
    EXPECT_THAT(chosen, FieldsAre(0, "", ""));

    openList();
    user.click("Nuevo");
    // Each field gets its own caption in lower case, which is why the name and contact below read
    // "nombre" and "contacto". Key 4 follows the three seeded rows.
    for (const QString field : {"Nombre", "Direccion", "Contacto", "Telefono", "Horario Atencion"})
        user.fill(field, field.toLower());
    user.press("Return");
    EXPECT_THAT(chosen, FieldsAre(4, "nombre", "contacto"));
}

} // namespace crm
