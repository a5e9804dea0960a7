/*
 * Adds two products in one go, then checks that the one in use cannot be deleted and that the
 * other can.
 */
#include "support/screens/screen_test.h"

namespace crm {

using Products = ScreenTest;
INSTANTIATE_TEST_SUITE_P(, Products, bothEngines(), engineName);

TEST_P(Products, AreAddedOneAfterAnotherAndKeptWhileInUse)
{
    user.menu("Utitlitarios", "Productos");
    user.click("Agregar");
    user.type("Balanza");
    user.press("Return");
    user.type("Caja");
    user.press("Return Esc");
    EXPECT_THAT(user.rows(), ElementsAre("1|Balanza", "2|Caja"));

    // Each further table is checked before those that already refer to the product.
    for (const auto& [table, caption] : {std::pair<QString, QString>{"TELEMARKETING", "Tele Marketing"},
                                         {"PRESUPUESTO", "Presupuesto"},
                                         {"INSTALACION", "Instalacion"}}) {
        // The rows pile up from one round to the next, so product 1 ends up with three references,
        // and each message must name the table added last.
        other.run("INSERT INTO [" + table + "] ([ProdId]) VALUES (1)");
        user.click("Eliminar");
        EXPECT_EQ(user.dismiss(), "Eliminación no válida, hay información en " + caption);
    }

    // The second product has no references, so this time a question follows and the answer deletes
    // it.
    user.press("Down Del");
    user.yes();
    EXPECT_THAT(user.rows(), ElementsAre("1|Balanza"));
}

} // namespace crm
