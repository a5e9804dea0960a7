/*
 * Drives one small form with simulated keys and clicks to see how controls that hold no typed
 * value behave beside fields. Labels, a timer and pictures must stay out of the focus order, and a
 * prompt button must share the state of its field. The fixture shows the form as it is built, and
 * the tests then change its public members directly and ask the user object what is seen.
 */
#include "framework/controls/image.h"
#include "framework/controls/label.h"
#include "framework/controls/prompt_button.h"
#include "framework/controls/text_box.h"
#include "framework/controls/timer.h"
#include "support/scratch_folder.h"
#include "support/screens/screen_test.h"

#include <QImage>
#include <QThread>
#include <QWidget>

namespace crm {

namespace {

using namespace std::chrono_literals;

class SimpleForm final : public VLForm {
public:
    SimpleForm() : VLForm({.caption = "Simples"}) {}

    NumberField company{this, {.label = "Empresa"}};
    CVLPromptButton prompt{this, company, "Buscar", [this] { company.enter(7); }};
    CVLLabel note{this, "Los días son hábiles."};
    CVLTimer timer{this, [this] { ++ticks; }};
    NumberField days{this, {.label = "Plazo"}};
    CVLLabel unit{this, "días", {.beside = true}};
    CVLImage plain{this, {.name = "Foto", .size = {80, 40}}};
    CVLImage stretched{this, {.name = "Fondo", .stretch = CVLImage::Stretch::Fill, .size = {80, 40}}};
    int ticks = 0;
};

class SimpleControls : public testing::Test {
protected:
    void wait()
    {
        // Sleeping holds up the event loop, so ticks that fall due are delivered only when the
        // empty action afterwards lets events run.
        QThread::msleep(20);
        user.open([] {});
    }

    User user;
    SimpleForm& form = user.show<SimpleForm>();
};

} // namespace

TEST_F(SimpleControls, TheFocusPassesOverLabelsTimersAndPictures)
{
    user.press("Tab");
    EXPECT_EQ(user.focus(), "Plazo");
    // The click leaves the focus on Plazo, so the next Tab still starts from there.
    user.click("Foto");
    user.press("Tab");
    EXPECT_EQ(user.focus(), "Buscar");
}

TEST_F(SimpleControls, APromptButtonFollowsItsField)
{
    user.click("Buscar");
    EXPECT_EQ(user.shown("Empresa"), "7");
    form.company.setEnabled(false);
    EXPECT_FALSE(user.canUse("Buscar"));
    form.company.setVisible(false);
    EXPECT_FALSE(user.sees("Buscar"));
    form.company.setVisible(true);
    form.company.setEnabled(true);
    EXPECT_TRUE(user.canUse("Buscar"));
}

TEST_F(SimpleControls, OnlyAStretchedPictureFillsItsRoom)
{
    const ScratchFolder folder;
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.save("red.png");
    ASSERT_TRUE(form.plain.load("red.png") && form.stretched.load("red.png"));

    // The picture is 10 by 10 in a box of 80 by 40: place 5 lies on it either way, place 30 only
    // when it is stretched.
    const auto colourAt = [this](const char* name, int place) {
        return user.widget(name).grab().toImage().pixelColor(place, place);
    };
    EXPECT_EQ(colourAt("Foto", 5), Qt::red);
    EXPECT_NE(colourAt("Foto", 30), Qt::red);
    EXPECT_EQ(colourAt("Fondo", 30), Qt::red);
}

TEST_F(SimpleControls, ATimerRunsUntilItIsStopped)
{
    form.timer.SetTimer(10ms);
    wait();
    form.timer.SetTimer(0ms);
    // Reading and zeroing the count together makes the second wait show any tick that comes after
    // the stop.
    EXPECT_GT(std::exchange(form.ticks, 0), 0);
    wait();
    EXPECT_EQ(form.ticks, 0);
}

} // namespace crm
