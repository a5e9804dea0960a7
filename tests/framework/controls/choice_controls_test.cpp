/*
 * Checks the check box, radio group, list box and combo box on one small form: how keys and clicks
 * change them, how they treat values that are no entry, and how a combo box searches and loads its
 * entries. A test works the form through user and then reads the value from the control itself, so
 * what is shown and what is held are compared separately.
 */
#include "framework/controls/check_box.h"
#include "framework/controls/combo_box.h"
#include "framework/controls/list_box.h"
#include "framework/controls/radio_group.h"
#include "support/scratch_folder.h"
#include "support/screens/screen_test.h"

#include <QListView>

namespace crm {

namespace {

const Choices states = {{1, "Pendiente"}, {2, "En Proceso"}, {3, "Finalizado"}};

// The order of the members is the order in which Tab visits them, and the key sequences below
// count on it. They are built before the constructor body runs, so the body can already set them
// up.
class ChoiceForm final : public VLForm {
public:
    ChoiceForm() : VLForm({.caption = "Opciones"})
    {
        city.vlincrementalsearch();
        state.onPick([this] { ++picks; });
        state.PictureVL(3, "confirm");
    }

    CVlCheckBox client{this, {}, {.label = "Es cliente"}};
    CVlRadioButton priority{this, {}, {.label = "Prioridad"}, {{{"A", "Alta"}, {"M", "Media"}, {"B", "Baja"}}}};
    CVlListBox state{this, {}, {.label = "Estado"}, {states}};
    CVlComboBox coded{this, {.label = "Código"}, {.entries = states, .vl_val_desc = true}};
    CVlComboBox city{this, {.label = "Ciudad"}, {{{1, "Luque"}, {2, "Sandra"}, {3, "San Lorenzo"}}}};
    int picks = 0;
};

class ChoiceControls : public testing::Test {
protected:
    // Reads the Qt property by name, so it serves check boxes and radio buttons alike; a widget
    // without it counts as unchecked.
    bool isChecked(const QString& name) const { return user.widget(name).property("checked").toBool(); }

    User user;
    ChoiceForm& form = user.show<ChoiceForm>();
};

} // namespace

TEST_F(ChoiceControls, EachIsOneStopOfTheFocusAndIsWorkedByKeys)
{
    // Space ticks the box, two Downs go from A over M to B, and one Down goes from state 1 to 2.
    // The radio group takes a single Tab, whatever its number of buttons.
    user.press("Space Tab Down Down Tab Down Tab");
    EXPECT_EQ(user.focus(), "Código");
    EXPECT_EQ(form.client.text(), "S");
    EXPECT_EQ(form.priority.text(), "B");
    EXPECT_EQ(form.state.number(), 2);
    EXPECT_EQ(form.picks, 1);

    user.press("Shift+Tab Shift+Tab");
    EXPECT_EQ(user.focus(), "Baja");
    user.press("Shift+Tab Space");
    EXPECT_EQ(form.client.text(), "N");
    // The value is back where it began, yet the flag is false: it tells that the user changed the
    // field, not that the value differs.
    EXPECT_FALSE(form.client.vl_field_saved);
}

TEST_F(ChoiceControls, AClickChoosesOnlyOnceTheFieldsBeforeItPass)
{
    form.client.refuseWhen([this] { return form.client.text() == "N"; }, "Debe ser cliente");
    user.click("Media");
    EXPECT_EQ(user.dismiss(), "Debe ser cliente");
    EXPECT_EQ(form.priority.text(), "A");

    user.press("Space");
    user.click("Media");
    user.click("Media");
    EXPECT_EQ(form.priority.text(), "M");
    EXPECT_TRUE(isChecked("Media") && !isChecked("Alta"));

    user.click("Estado"); // Its middle line.
    EXPECT_EQ(form.state.number(), 3);
}

TEST_F(ChoiceControls, AValueThatIsNoEntryShowsAsNoneAndStays)
{
    form.client.set("X");
    form.priority.set("X");
    form.state.set(9);
    user.press("Tab Tab Tab");
    // Passing through the controls must not replace the unknown values with an entry.
    EXPECT_EQ(form.client.text() + form.priority.text() + form.state.text(), "XX9");
    EXPECT_FALSE(isChecked("Alta"));
    EXPECT_FALSE(dynamic_cast<QListView&>(user.widget("Estado")).selectionModel()->hasSelection());

    // Tab goes round from the last control to the first. The unknown "X" counts as unticked, so
    // Space makes it "S".
    user.press("Tab Tab Space");
    EXPECT_EQ(form.client.text(), "S");
    user.press("Space");
    EXPECT_EQ(form.client.text(), "N");
    // With no such entry, the first one is taken and returned.
    EXPECT_EQ(form.priority.SetValidValue("X"), Value("A"));
    EXPECT_TRUE(isChecked("Alta"));
}

TEST_F(ChoiceControls, AnEntryCanShowItsCode)
{
    EXPECT_EQ(user.shown("Código"), "1-Pendiente");
    EXPECT_EQ(form.coded.GetText(2), "En Proceso");
    // There is no entry 4, and the answer is the same text the control shows, code included,
    // whereas a found entry gives its name alone.
    EXPECT_EQ(form.coded.GetText(4), "1-Pendiente");
    EXPECT_EQ(form.coded.GetNValue(3), Value(3));
    EXPECT_EQ(form.coded.GetNValue(0), Value(0));
    EXPECT_EQ(form.coded.choices().TextToVal("3-Finalizado"), Value(3));
}

TEST_F(ChoiceControls, TheSearchCompletesWhatIsTypedAndUndoesAKeyThatMatchesNothing)
{
    user.press("Tab Tab Tab Tab");
    user.type("sa");
    EXPECT_EQ(user.shown("Ciudad"), "Sandra");
    // The "x" fits no city and is undone, so the search goes on as "san l" and reaches San
    // Lorenzo.
    user.type("xn l");
    EXPECT_EQ(user.shown("Ciudad"), "San Lorenzo");
    EXPECT_EQ(form.city.number(), 3);

    // Two Backspaces shorten the typed part to "san", and the "d" then leads back to Sandra.
    user.press("Backspace Backspace");
    user.type("d");
    EXPECT_EQ(form.city.number(), 2);
}

TEST_F(ChoiceControls, EntriesComeFromATableFile)
{
    const ScratchFolder folder;
    folder.write("rubros.csv", "Id,Nombre\n7,Textil\n4,agro\n");
    form.coded.Clear();
    // A column missing from the file makes the load fail; the next call shows that the letter case
    // of column names does not matter.
    EXPECT_FALSE(form.coded.AddDynData({"rubros.csv", "Id", "Otro"}));
    EXPECT_TRUE(form.coded.AddDynData({"rubros.csv", "id", "nombre", true, true}));
    // An entry with value 0 and no text comes first. The others are sorted by name without regard
    // to case, so "agro" precedes "Textil" whatever the order in the file.
    EXPECT_THAT(user.entries("Código"), ElementsAre("0-", "4-agro", "7-Textil"));
}

} // namespace crm
