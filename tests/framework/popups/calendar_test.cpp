/*
 * Opens the calendar popup through pickDate or vlcalendar and plays a user who clicks days,
 * presses keys or works the header. Each action is handed to a NextDialog before the popup opens
 * and runs while it is open; the test then compares the date that comes back, or its absence.
 */
#include "framework/popups/calendar_popup.h"

#include "support/next_dialog.h"
#include "support/printers.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace crm {

namespace {

std::optional<QDate> pickedFrom(QDate current, const std::function<void(QDialog&)>& user)
{
    const NextDialog<> next(user);
    return pickDate(nullptr, current);
}

QList<QToolButton*> daysOf(const QDialog& calendar)
{
    return calendar.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
}

void press(QDialog& calendar, std::initializer_list<Qt::Key> keys)
{
    // The focus widget is looked up again for each key, since an arrow key can move the focus to
    // another day.
    for (const Qt::Key key : keys)
        QTest::keyClick(calendar.focusWidget(), key);
}

} // namespace

TEST(Calendar, AlwaysStartsInThePreviousMonth)
{
    // March 2024 begins on a Friday, so its grid starts on Sunday 25 February and position 41 is 6
    // April. September 2024 begins on a Sunday and still gets a full week of August in front.
    const std::tuple<QDate, int, QDate> cases[] = {
        {{2024, 3, 15}, 0, {2024, 2, 25}}, {{2024, 3, 15}, 41, {2024, 4, 6}}, {{2024, 9, 30}, 0, {2024, 8, 25}}};
    for (const auto& [opened, position, date] : cases) {
        const auto click = [at = position](QDialog& calendar) {
            QTest::mouseClick(daysOf(calendar)[at], Qt::LeftButton);
        };
        EXPECT_EQ(pickedFrom(opened, click), date);
    }
}

TEST(Calendar, WorksFromTheKeyboard)
{
    using enum Qt::Key;
    const auto after = [](QDate current, std::initializer_list<Qt::Key> keys) {
        return pickedFrom(current, [&](QDialog& calendar) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&calendar));
            press(calendar, keys);
        });
    };
    EXPECT_EQ(after({}, {Key_Space}), QDate::currentDate());
    EXPECT_EQ(after({2024, 3, 15}, {Key_Down, Key_Left, Key_Return}), QDate(2024, 3, 21));
    // Page Down keeps the grid position, not the day number: 15 March is position 19 in a grid
    // from 25 February, and position 19 in April's grid, from 31 March, is 19 April.
    EXPECT_EQ(after({2024, 3, 15}, {Key_PageDown, Key_Return}), QDate(2024, 4, 19));
    EXPECT_EQ(after({2024, 3, 15}, {Key_Right, Key_Escape}), std::nullopt);
}

TEST(Calendar, TheHeaderStepsMonthsAndYears)
{
    QDate date(2024, 1, 31);
    const NextDialog<> user([](QDialog& calendar) {
        const auto* header = calendar.findChild<QWidget*>("header");
        const QList<QLabel*> boxes = header->findChildren<QLabel*>();
        const auto shown = [&] { return boxes[0]->text() + ' ' + boxes[1]->text(); };
        const QWidget* opened = calendar.focusWidget();
        EXPECT_EQ(opened->palette().color(QPalette::ButtonText), Qt::red);

        QTest::mouseClick(header->findChildren<QToolButton*>()[1], Qt::LeftButton);
        EXPECT_EQ(shown(), "Febrero 2024");
        // The same button now stands for another day, so it must lose the red that marked the
        // opening date.
        EXPECT_NE(opened->palette().color(QPalette::ButtonText), Qt::red);
        // The right button steps a box forward, from February to March, and the left one steps it
        // back, from 2024 to 2023.
        QTest::mouseClick(boxes[0], Qt::RightButton);
        QTest::mouseClick(boxes[1], Qt::LeftButton);
        EXPECT_EQ(shown(), "Marzo 2023");
        calendar.close();
    });
    EXPECT_FALSE(vlcalendar(date, 100, 100));
    EXPECT_EQ(date, QDate(2024, 1, 31));
}

} // namespace crm
