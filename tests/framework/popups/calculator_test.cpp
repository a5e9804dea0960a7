/*
 * Tests the calculator at two levels: keys pressed directly into a Calculator and compared with
 * its display, and the popup worked by keyboard or mouse. In the popup tests a NextDialog is set
 * up before the call that opens the dialog, because that call returns only when the dialog has
 * finished.
 */
#include "framework/popups/calculator.h"

#include "framework/popups/calculator_popup.h"
#include "support/next_dialog.h"
#include "support/printers.h"

#include <QTest>
#include <QToolButton>

namespace crm {

TEST(Calculator, WorksLikeADeskCalculator)
{
    // Each case starts from 200. Operations run from left to right, so "2+3*4=" gives (2+3)*4 =
    // 20, and a percentage after a plus is taken of the left operand: 200 + 44 = 244.
    const std::pair<QString, QString> cases[] = {
        {"", "200"},
        {"*10=", "2.000"},
        {"2+3*4=", "20"},
        {"0,1+.2-,3=", "0"},
        {"+22%=", "244"},
        {"*50%=", "100"},
        {"+-50=", "150"},
        {"001234,,50", "1.234,50"},
        {"12\b\b\b7", "7"},
        {"1,5±", "-1,5"},
        {"5,+1=", "6"},
        {"+1=7", "7"},
        {"/0=+", "Error"},
        {"/0+4=", "4"},
        {"+5c3=", "3"},
        {"0*5±=", "0"},
        {"12345678901234567", "123.456.789.012.345"},
    };
    for (const auto& [keys, display] : cases) {
        Calculator calculator(200);
        for (const QChar key : keys)
            calculator.press(key);
        EXPECT_EQ(calculator.display(), display) << keys.toStdString();
    }
}

TEST(Calculator, AcceptsOnlyAValidResult)
{
    const auto afterTyping = [](const char* keys) {
        const NextDialog<> user([=](QDialog& popup) { QTest::keyClicks(&popup, keys); });
        return calculate(nullptr, 10);
    };
    EXPECT_EQ(afterTyping("*1,5\r"), 15);
    // Return on an error leaves the popup open, so the 7 and the second Return still count.
    EXPECT_EQ(afterTyping("/0\r7\r"), 7);
    EXPECT_EQ(afterTyping("+1=\x1b"), std::nullopt);
}

TEST(Calculator, WorksWithTheMouse)
{
    const NextDialog<> user([](QDialog& popup) {
        for (const char* name : {"Dividir", "4", "Aceptar"}) {
            for (QToolButton* button : popup.findChildren<QToolButton*>()) {
                if (button->accessibleName() == name)
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        }
    });
    double value = 10;
    EXPECT_TRUE(vlcalc(value));
    EXPECT_EQ(value, 2.5);
}

} // namespace crm
