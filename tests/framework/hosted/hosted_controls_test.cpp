/*
 * Checks that foreign Qt widgets can serve as fields and as the face of a list. A hosted field
 * reads and writes its widget's value or text. A hosted list hands its rows to the widget through
 * callbacks, and the current row travels both ways between them.
 */
#include "framework/hosted/hosted_field.h"
#include "framework/hosted/hosted_list.h"
#include "framework/list/list_screen.h"
#include "support/screens/screen_test.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QSpinBox>

namespace crm {

namespace {

QWidget* inContainer(QWidget* inner)
{
    auto* container = new QWidget;
    (new QHBoxLayout(container))->addWidget(inner);
    return container;
}

class HostedFields final : public VLForm {
public:
    HostedFields() : VLForm({.caption = "Alojados"})
    {
        // From 5, one step up gives 6, which is refused. A second gives 7, which passes.
        count.refuseWhen([this] { return count.number() == 6; }, "No");
    }

    CVLActiveX count{this, {}, {.label = "Cantidad", .initial = 5}, new QSpinBox};
    CVLActiveX level{this, {}, {.label = "Nivel", .initial = 500}, inContainer(new QSlider(Qt::Horizontal))};
    CVLActiveX text{this, {}, {.label = "Texto", .initial = "a"}, new QLineEdit};
    CVLActiveX nothing{this, {}, {.label = "Nada"}, new QWidget};
};

class HostedSectors final : public ListScreen {
public:
    HostedSectors() : ListScreen({.object = 903, .caption = "Rubros"})
    {
        // The widget's choice moves the grid, and showCurrent moves the widget back. It ends there
        // because Qt does not signal a row that is already current.
        QObject::connect(list, &QListWidget::currentRowChanged, list, [this](int row) { sectors.goTo(row); });
    }

    // Must be declared before the grid, whose initialiser already uses it.
    QListWidget* list = new QListWidget;
    CVlActiveXSf sectors{this,
                         {.statement = "W09032", .from = "[RUBRO]", .orderBy = "[RubroId]"},
                         {.widget = list,
                          .SetADO = [this](const LocalTable& rows) { showRows(rows); },
                          .showCurrent = [this](int row) { list->setCurrentRow(row); }}};
    NumberColumn id{sectors, "[RubroId]", {.header = "Id"}};

private:
    void showRows(const LocalTable& rows) const
    {
        list->clear();
        for (int row = 0; row < rows.size(); ++row)
            list->addItem(rows.at(row).front().toText());
    }
};

using HostedList = ScreenTest;

} // namespace

INSTANTIATE_TEST_SUITE_P(, HostedList, bothEngines(), engineName);

TEST(HostedField, AnyWidgetIsAFieldThroughItsValueOrItsText)
{
    User user;
    HostedFields& form = user.show<HostedFields>();
    user.press("Up Tab");
    EXPECT_EQ(user.dismiss(), "No");
    user.press("Up Tab Tab End");
    user.type("b");
    EXPECT_EQ(form.count.number(), 7);
    EXPECT_EQ(form.text.text(), "ab");
    EXPECT_FALSE(form.text.vl_field_saved);

    EXPECT_EQ(form.level.number(), 500) << "beyond the slider, and only passed through";
    // A slider ends at 99 by default, so it stands there while the field keeps 500. One step left
    // makes the value 98.
    user.press("Shift+Tab Left");
    EXPECT_EQ(form.level.number(), 98);

    // A bare widget has neither value nor text, so both calls report failure.
    EXPECT_FALSE(form.nothing.SetValue("x"));
    EXPECT_FALSE(form.nothing.GetValue());
}

TEST_P(HostedList, ItLoadsEveryRowAndFollowsItsWidget)
{
    insertMany("RUBRO", "[RubroId], [RubroDscp]", "n, 'Rubro'", 100);
    HostedSectors& form = user.show<HostedSectors>();
    // All 100 rows are handed over at once, with no scrolling needed.
    EXPECT_EQ(form.list->count(), 100);
    user.press("Down Down");
    EXPECT_EQ(form.id.number(), 3);

    form.sectors.Sort(form.id, "d");
    EXPECT_EQ(form.list->currentItem()->text(), "100");
    user.press("Ctrl+End");
    EXPECT_EQ(form.list->currentItem()->text(), "1");

    // The position saved is the hundredth row. Only two records survive the deletion, so restoring
    // has to settle on a row that still exists.
    form.sectors.SaveGridPos();
    other.run("DELETE FROM [RUBRO] WHERE [RubroId] > 2");
    user.press("F5");
    form.sectors.RestoreGridPos();
    EXPECT_EQ(form.list->count(), 2);
    EXPECT_EQ(form.id.number(), 2);
}

} // namespace crm
