/*
 * Checks the quote screen, which starts afresh after each quote it stores, and the quote list with
 * its totals, states and filters. Companies and products are seeded in SetUp and referred to by
 * keys in insert order; quotes are typed through user or inserted through other.
 */
#include "contracts/contracts.h"

#include "support/screens/screen_test.h"

namespace crm {

class Quotes : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        other.run("INSERT INTO [EMPRESA] ([EmNom]) VALUES ('Acme'), ('New Acme'), ('Zeta')");
        other.run("INSERT INTO [PRODUCTO] ([ProdNom]) VALUES ('Router'), ('Antena')");
    }
};
INSTANTIATE_TEST_SUITE_P(, Quotes, bothEngines(), engineName);

TEST_P(Quotes, EachNewQuoteStartsWithTheCallersCompany)
{
    user.open([] { tpresupuesto(Mode::INS, 0, 3); });
    EXPECT_EQ(user.shown("Cliente"), "3");
    user.type("2");
    user.fill("Cantidad", "9999");
    user.fill("Monto:", "9999");
    user.click("Confirmar");
    EXPECT_EQ(user.dismiss(), "No debe ser Nulo");
    // The total is worked out even though the quote was refused: 9999 × 9999 = 99,980,001. The
    // focus is on the missing due date, so the date can be typed next.
    EXPECT_EQ(user.shown("Total"), "99.980.001,00");
    user.type("311226");
    user.press("Return");
    user.type("v");
    user.press("Return");

    EXPECT_EQ(user.focus(), "Cliente");
    EXPECT_EQ(user.shown("Total"), "0,00");
    user.pick("Producto:", "Router");
    user.fill("Vencimiento", "010127");
    user.click("Confirmar");
    // The second quote is for company 3, the one given by the caller, and not for the 2 typed in
    // the first.
    EXPECT_THAT(other.rows("SELECT [EmpId], [ProdId], [PresCant], [PresMont], [PreVenc], [PresEst] "
                           "FROM [PRESUPUESTO] ORDER BY [PreNro]"),
                ElementsAre("2|2|9999|9999|2026-12-31|v", "3|1|0|0|2027-01-01|"));
}

TEST_P(Quotes, TheListShowsTotalsAndStatesAndNarrowsByProductAndCompany)
{
    // The first total, 32767 × 32767 = 1,073,676,289, needs more room than its factors. A
    // lower-case "v" is no known state and is listed blank, and the quote for the missing product
    // 9 is left out.
    other.run("INSERT INTO [PRESUPUESTO] ([EmpId], [ProdId], [PresCant], [PresMont], [PresEst]) VALUES "
              "(1, 1, 32767, 32767, 'V'), (2, 2, 3, 250, 'T'), (3, 2, 1, 1, 'v'), (1, 9, 1, 1, 'N')");
    user.menu("Atención al Cliente", "Presupuesto");
    EXPECT_THAT(user.rows(), ElementsAre("1|Acme||32767|1.073.676.289,00|0|Vendido|Router",
                                         "2|New Acme||3|750,00|0|Mas Tarde|Antena", "3|Zeta||1|1,00|0||Antena"));

    user.pick("Producto", "Antena");
    user.fill("Cliente", " acme");
    user.press("Tab");
    EXPECT_EQ(user.rowCount(), 1);
    user.click("Visualizar");
    EXPECT_EQ(user.shown("Total"), "750,00");
    EXPECT_EQ(user.shown("Nombre"), "New Acme");
}

} // namespace crm
