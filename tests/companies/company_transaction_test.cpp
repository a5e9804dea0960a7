/*
 * Checks the screen that adds, changes and deletes a company through tempresa. The fixture stores
 * two cities, two sectors and two companies, and the tests rely on their keys being 1 and 2 in the
 * order of the inserts. A test opens the screen in one mode, types or confirms through user, and
 * then reads the table through other or the Company kept in result. Several tests change rows
 * behind the open screen to see what it checks again on confirming.
 */
#include "companies/companies.h"
#include "support/screens/screen_test.h"

namespace crm {

namespace {

const QString accountantFlag = "Contador Responsable S/N";
const QString accountant = "Nombre del contador";

// Company 2, Andes, has its accountant flag at "N" and yet stores company 1 as accountant. The
// update and delete tests depend on that pair, and on its contact counter of 7.
class CompanyTransaction : public ScreenTest {
protected:
    CompanyTransaction()
    {
        other.run("INSERT INTO [DEPARTATLOCALIDAD] ([DeparDes]) VALUES ('Central'), ('Itapúa')");
        other.run("INSERT INTO [CIUDAD] ([CiuDes], [DeparCod]) VALUES ('Luque', 1), ('Encarnación', 2)");
        other.run("INSERT INTO [RUBRO] ([RubroDscp]) VALUES ('Taller'), ('Farmacia')");
        other.run("INSERT INTO [EMPRESA] ([EmNom]) VALUES ('Estudio Ruiz')");
        other.run("INSERT INTO [EMPRESA] ([EmNom], [EmpTipEmp], [EmpDir], [CiudId], [EmpResp], [EmpConRes],"
                  " [ConRespId], [EmpCliSN], [EmpEst], [RubroId], [EmpTel], [EmpHorAtn], [EmpTelSN])"
                  " VALUES ('Andes', 'U', 'Palma 1', 1, 'Ana', 'N', 1, 'N', 2, 1, '555', '8 a 17', 7)");
    }

    // Returns with the screen still open, unless a message already stands in its way. The result
    // is written when tempresa ends, so it holds nothing new before the screen closes.
    void open(Mode mode, int key)
    {
        user.open([=, this] { result = tempresa(mode, key); });
    }

    // Leaves the focus on the refused field, so the caller can type the correction straight away.
    void expectRefusal(const QString& message, const QString& field)
    {
        user.click("Confirmar");
        EXPECT_EQ(user.dismiss(), message);
        EXPECT_EQ(user.focus(), field);
    }

    Company result;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, CompanyTransaction, bothEngines(), engineName);

TEST_P(CompanyTransaction, ANewCompanyIsTypedStraightThroughAndHandedBack)
{
    open(Mode::INS, 0);
    EXPECT_EQ(user.shown("Departamento"), "");
    // The empty entries are drop-down lists, left as they start.
    for (const char* entry : {"80012345", "6", "Ñandú SA", "", "Palma 2", "", "Rosa", "", "", "", "", "r@n.py", "",
                              "021", "0981", "7 a 15"}) {
        user.type(entry);
        user.press("Return");
    }

    // City 2 and sector 2 come from lists nobody touched: they start on the first entry by name,
    // Encarnación before Luque and Farmacia before Taller.
    EXPECT_THAT(other.rows("SELECT [EmRuc], [EmpDV], [EmNom], [EmpTipEmp], [EmpDir], [CiudId], [EmpResp], [EmpConRes],"
                           " [ConRespId], [EmpCliSN], [EmpEst], [EmpCorreo], [RubroId], [EmpTel], [EmpCel],"
                           " [EmpHorAtn], [EmpTelSN] FROM [EMPRESA] WHERE [EmpId] = 3"),
                ElementsAre("80012345|6|Ñandú SA|S|Palma 2|2|Rosa|S|0|S|1|r@n.py|2|021|0981|7 a 15|0"));
    EXPECT_THAT(result, testing::FieldsAre(3, "Ñandú SA", "Rosa"));
}

TEST_P(CompanyTransaction, RulesRefuseInTheOrderOfTheFields)
{
    const QString missing = "Dede ingresar el Dato";
    open(Mode::INS, 0);
    // The accountant can be picked only when the fields before it pass, so both get a text first
    // and are blanked again afterwards.
    user.fill("Direccion", "x");
    user.fill("Contacto", "x");
    user.pick(accountant, "Andes");
    user.fill("Contacto", " ");
    user.fill("Direccion", " ");
    // Removes the city, accountant and sector that the open screen has already chosen, so that
    // confirming finds each of them gone.
    other.run("DELETE FROM [CIUDAD] WHERE [CiudId] = 2");
    other.run("DELETE FROM [EMPRESA] WHERE [EmpId] = 2");
    other.run("DELETE FROM [RUBRO] WHERE [RubroId] = 2");

    expectRefusal(missing, "Direccion");
    user.type("Palma 2");
    expectRefusal(R"(No existe "Ciudad"..)", "Ciudad");
    // City 2 exists again but names department 99, which does not, so the next check in line
    // refuses while the focus stays on the city.
    other.run("INSERT INTO [CIUDAD] ([CiudId], [DeparCod]) VALUES (2, 99)");
    expectRefusal(R"(No existe "Departamento"..)", "Ciudad");
    user.pick("Ciudad", "Luque");
    EXPECT_EQ(user.shown("Departamento"), "Central");
    expectRefusal(missing, "Contacto");
    user.type("Rosa");

    // Disabled, the accountant is still checked.
    user.pick(accountantFlag, "No");
    // The accountant field cannot take the focus while the flag is "No", so the refusal lands on
    // the flag.
    expectRefusal(R"(No existe "Contador Responsable"..)", accountantFlag);
    // The flag must be "Si" again before the accountant can be changed; a blank accountant is then
    // accepted.
    user.pick(accountantFlag, "Si");
    user.pick(accountant, "");

    expectRefusal(R"(No existe "Rubro"..)", "Rubro ID");
    user.pick("Rubro ID", "Taller");
    expectRefusal(missing, "Telefono");
    user.type("021");
    expectRefusal(missing, "Horario Atencion");
    user.press("Esc");
    // The one row left is company 1, since the test deleted company 2 itself and Esc stored
    // nothing.
    EXPECT_EQ(other.value("SELECT COUNT(*) FROM [EMPRESA]"), Value(1));
}

TEST_P(CompanyTransaction, AnUpdateKeepsTheDisabledAccountantAndMindsTheContactCounter)
{
    open(Mode::UPD, 2);
    EXPECT_EQ(user.shown("Departamento"), "Central");
    EXPECT_FALSE(user.canUse(accountant));

    // Raises the counter from 7 to 8 after the screen has read it, so the first confirmation is
    // refused as a change by someone else. The second one goes through and must leave the 8 in
    // place.
    other.run("UPDATE [EMPRESA] SET [EmpTelSN] = 8 WHERE [EmpId] = 2");
    user.click("Confirmar");
    EXPECT_EQ(user.dismiss(), "EMPRESA fue modificada.");

    user.fill("Nombre", "Andes SRL");
    user.click("Confirmar");
    EXPECT_THAT(other.rows("SELECT [EmNom], [ConRespId], [EmpTelSN] FROM [EMPRESA] WHERE [EmpId] = 2"),
                ElementsAre("Andes SRL|1|8"));
    EXPECT_EQ(result.key, 0);
}

TEST_P(CompanyTransaction, TabFollowsAnAccountantFlagChangedByKeyboard)
{
    open(Mode::UPD, 2);
    user.click("Contacto");
    // Up turns the flag to "Si" just before Tab, so the next stop must be worked out from the new
    // value. On the way back Down disables the accountant and Tab has to skip it.
    user.press("Tab Up Tab");
    EXPECT_EQ(user.focus(), accountant);
    user.press("Shift+Tab Down Tab");
    EXPECT_EQ(user.focus(), "ClienteS/N");
}

TEST_P(CompanyTransaction, ADeleteNamesTheFirstTableThatRefersToTheCompany)
{
    // Andes names company 1 as its accountant, so the company table itself blocks this deletion.
    open(Mode::DLT, 1);
    EXPECT_EQ(user.dismiss(), "Eliminación no válida, hay información en Empresa");

    const QStringList referrers{"Cuotas",      "Factura Servicio", "Recibo",  "Contrato",
                                "Instalacion", "Presupuesto",      "Llamada", "Tele Marketing"};
    // Derives the table from the caption: "Factura Servicio" becomes FACTURASERVICIO.
    const auto tableOf = [](const QString& caption) { return caption.toUpper().remove(' '); };
    for (const QString& caption : referrers)
        other.run("INSERT INTO [" + tableOf(caption) + "] ([EmpId]) VALUES (2)");
    // At first all eight tables refer to company 2. Each round empties the table just named, so
    // the next message must name the following caption; the order of the list is thus the order of
    // the checks.
    for (const QString& caption : referrers) {
        open(Mode::DLT, 2);
        EXPECT_EQ(user.dismiss(), "Eliminación no válida, hay información en " + caption);
        other.run("DELETE FROM [" + tableOf(caption) + "]");
    }

    open(Mode::DLT, 2);
    user.yes();
    EXPECT_THAT(other.rows("SELECT [EmpId] FROM [EMPRESA]"), ElementsAre("1"));
}

} // namespace crm
