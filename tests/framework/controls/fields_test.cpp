/*
 * Checks the entry fields on one form: the masks that limit typing and pasting, date checks, the
 * calculator and calendar popups, clipboard commands and the entries of a combo box. The fixture
 * opens the form and keeps a reference to it, so a test can set values from the program's side and
 * compare them with what the user sees. The two sides differ on purpose in some tests, since a
 * value set by the program may exceed the mask while typing may not.
 */
#include "framework/controls/combo_box.h"
#include "framework/controls/edit_box.h"
#include "framework/controls/text_box.h"
#include "support/next_dialog.h"
#include "support/screens/screen_test.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QToolButton>

namespace crm {

namespace {

// The members are visited by Tab in this order. The short lengths let a few keys reach the limits.
class Boxes final : public VLForm {
public:
    Boxes() : VLForm({.caption = "Campos"})
    {
        state.onPick([this] { ++picks; });
    }

    TextField text{this, {.label = "Texto", .length = 5}};
    NumberField number{this, {.label = "Número"}};
    AmountField amount{this, {.label = "Monto"}};
    DateField date{this, {.label = "Fecha"}};
    CVLTextBoxDT moment{this, {}, {.label = "Momento"}, {}};
    CVlComboBox state{this, {.label = "Estado"}, {{{"P", "Pendiente"}, {"F", "Finalizado"}}}};
    CVLEditBox comment{this, {}, {.label = "Comentario", .length = 6}};
    WrappedTextField message{this, {}, {.label = "Mensaje", .length = 9}};
    int picks = 0;
};

class Fields : public testing::Test {
protected:
    // The form is found as the active one of the workspace; the cast throws if another screen is
    // there.
    Boxes& open()
    {
        user.open(showScreen<Boxes>);
        return dynamic_cast<Boxes&>(*workspace().active());
    }

    User user;
    // Must stay below user, because open() already uses it while the fixture is being built.
    Boxes& boxes = open();
};

} // namespace

TEST_F(Fields, WhatIsTypedOrPastedObeysTheMask)
{
    // Characters that do not fit are dropped and the rest kept: "12a345" gives four digits, and an
    // amount keeps seven whole digits and two decimals. A typed point can serve as the decimal
    // sign, as in "12.5". Dates do without separators and accept a year of two or four digits.
    const struct {
        const char *field, *entry, *shown;
    } cases[] = {
        {"Texto", "Ñandúes", "Ñandú"},
        {"Número", "12a345", "1234"},
        {"Monto", "1234,5", "1.234,50"},
        {"Monto", "1.234.567,891", "1.234.567,89"},
        {"Monto", "12.5", "12,50"},
        {"Monto", "123456789", "1.234.567,00"},
        {"Fecha", "150326", "15/03/26"},
        {"Fecha", "15/03/2026", "15/03/26"},
        {"Fecha", "1503267", "15/03/26"},
        {"Fecha", "1/3/99", "01/03/99"},
        {"Momento", "1503261405", "15/03/26 14:05"},
    };
    for (const auto& [field, entry, shown] : cases) {
        user.fill(field, entry);
        user.press("Tab");
        EXPECT_EQ(user.shown(field), shown) << "typed " << entry;

        QGuiApplication::clipboard()->setText(entry);
        user.fill(field, "");
        user.press("Ctrl+V Tab");
        EXPECT_EQ(user.shown(field), shown) << "pasted " << entry;
    }
    // Left from the last date entry, "1/3/99": 99 is read as 1999, while 26 above stands for 2026.
    // Writing four digits settles the century, as the next entry does with 2045.
    EXPECT_EQ(boxes.date.date(), QDate(1999, 3, 1));

    user.fill("Fecha", "15032045");
    user.press("Tab");
    EXPECT_EQ(boxes.date.date(), QDate(2045, 3, 15));
}

TEST_F(Fields, AFullDateIsTypedOver)
{
    user.fill("Fecha", "271225");
    user.press("Home");
    // Keys replace the digits of a full date instead of pushing them along: "1/" fills the day as
    // 01, "04" the month, and the year waits for its own digits.
    user.type("1/04");
    EXPECT_EQ(user.shown("Fecha"), "01/04/25");
    user.type("19");
    EXPECT_EQ(boxes.date.date(), QDate(2019, 4, 1));
}

TEST_F(Fields, NoEditMakesAValueOutgrowItsMask)
{
    user.fill("Número", "9999");
    user.press("Home");
    user.type("9");
    EXPECT_EQ(boxes.number.number(), 9999);

    user.fill("Monto", "9999999,99");
    // The cursor stands right after the comma. Removing it would join 9999999 and 99 into nine
    // whole digits, two more than fit, so the key does nothing.
    user.press("Left Left Backspace");
    EXPECT_EQ(user.shown("Monto"), "9999999,99");
}

TEST_F(Fields, AnImpossibleDateKeepsTheFocus)
{
    user.fill("Fecha", "310226");
    user.click("Texto");
    EXPECT_EQ(user.dismiss(), "Fecha no válida");
    EXPECT_EQ(user.focus(), "Fecha");

    // Backspace empties the refused date, and a blank date lets the focus go on. The incomplete
    // moment is then refused in the status line, without a dialog to dismiss.
    user.press("Backspace Tab");
    user.type("15");
    user.press("Tab");
    EXPECT_EQ(user.status(), "Invalid DateTime");
    EXPECT_EQ(user.focus(), "Momento");
}

TEST_F(Fields, ARightClickOffersTheCalculatorOrTheCalendar)
{
    // The popup's user has to be set up before the click that brings the popup up, and stays in
    // place until that click is over.
    const auto rightClick = [this](const char* field, std::function<void(QDialog&)> popupUser) {
        const NextDialog<> popup(std::move(popupUser));
        user.click(field, Qt::RightButton);
    };
    user.fill("Monto", "1234,5");
    rightClick("Monto", [](QDialog& calculator) { QTest::keyClicks(&calculator, "*2\r"); });
    EXPECT_EQ(user.shown("Monto"), "2.469,00");

    user.fill("Número", "99");
    // 99 × 1000000000 is too large for the field, which reports it and keeps the 99.
    rightClick("Número", [](QDialog& calculator) { QTest::keyClicks(&calculator, "*1000000000\r"); });
    EXPECT_EQ(user.dismiss(), "El resultado no cabe en el campo");
    EXPECT_EQ(boxes.number.number(), 99);

    user.fill("Fecha", "150326");
    // Presses the first day of the grid. 1 March 2026 is a Sunday, and the grid still begins a
    // whole week earlier, on 22 February.
    rightClick("Fecha", [](QDialog& calendar) {
        QTest::mouseClick(calendar.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly).first(), Qt::LeftButton);
    });
    EXPECT_EQ(boxes.date.date(), QDate(2026, 2, 22));
}

TEST_F(Fields, AValueBeyondItsMaskIsKeptWholeUntilTheUserChangesIt)
{
    // Set by the program, these values are longer or older than the masks allow. Visiting the
    // fields and typing a refused key must neither cut them nor mark them as changed.
    boxes.text.set("demasiado");
    boxes.number.set(32000);
    boxes.date.set(QDate(1925, 3, 15));
    boxes.comment.set("demasiado");
    user.press("End");
    user.type("x");
    user.click("Comentario");
    user.type("x");
    EXPECT_EQ(boxes.text.text(), "demasiado");
    EXPECT_EQ(user.shown("Número"), "32000");
    EXPECT_EQ(boxes.date.date(), QDate(1925, 3, 15));
    EXPECT_EQ(boxes.comment.text(), "demasiado");
    EXPECT_TRUE(boxes.text.vl_field_saved && boxes.comment.vl_field_saved);

    user.fill("Comentario", "uno");
    user.press("Return");
    user.type("dos");
    // The line break counts towards the length of 6, so "uno", the break and "do" fill the field
    // and the "s" is dropped.
    EXPECT_EQ(boxes.comment.text(), "uno\ndo");
}

TEST_F(Fields, AWrappedTextHoldsNoLineBreaks)
{
    QGuiApplication::clipboard()->setText("uno\ndos\ntres");
    user.click("Mensaje");
    user.press("Ctrl+V Shift+Return");
    // Pasted breaks become spaces before the text is cut to 9 characters. Shift+Return adds no
    // break but moves on, from the last field round to the first.
    EXPECT_EQ(boxes.message.text(), "uno dos t");
    EXPECT_EQ(user.focus(), "Texto");
}

TEST_F(Fields, TheClipboardCommandsActOnTheFieldWithTheFocus)
{
    user.type("hola");
    user.open([this] {
        // Cutting empties the field, and pasting "hola" twice gives eight characters, of which
        // five fit. The command names work in mixed letter case.
        for (const char* command : {"VL_SELECTALL", "Vl_cut", "Vl_paste", "Vl_paste"})
            boxes.MB_Local_Run(command);
    });
    EXPECT_EQ(boxes.text.text(), "holah");
}

TEST_F(Fields, OnlyAChoiceInTheOpenListIsAPick)
{
    user.click("Momento");
    // Keys on the closed list change the value without calling onPick. Choosing in the open list
    // calls it, even though "Pendiente" is already the current entry.
    user.press("Tab Down");
    EXPECT_EQ(boxes.state.text(), "F");
    user.type("p");
    EXPECT_EQ(boxes.state.text(), "P");
    EXPECT_EQ(boxes.picks, 0);

    user.pick("Estado", "Pendiente");
    EXPECT_EQ(boxes.picks, 1);
    EXPECT_EQ(user.focus(), "Estado");
}

TEST_F(Fields, EntriesAndValuesStayAligned)
{
    // An entry added at position 0 does not appear, while position 2 puts "Anulado" between the
    // two existing ones.
    boxes.state.AddData("X", "Nunca", 0);
    boxes.state.AddData("A", "Anulado", 2);
    boxes.state.RemoveData("P");
    EXPECT_THAT(user.entries("Estado"), ElementsAre("Anulado", "Finalizado"));
    // The trailing blank is ignored in the comparison. The refused "P" on the next line, removed
    // above, leaves the value at "F".
    EXPECT_TRUE(boxes.state.SetValue("F "));
    EXPECT_FALSE(boxes.state.SetValue("P"));
    EXPECT_EQ(user.shown("Estado"), "Finalizado");

    // An invalid value with a message shows that message and then falls back to the first entry,
    // now "A".
    user.open([this] { boxes.state.SetValidValue("P", "Estado fuera de rango"); });
    EXPECT_EQ(user.dismiss(), "Estado fuera de rango");
    EXPECT_EQ(boxes.state.text(), "A");
}

} // namespace crm
