/*
 * Shows one month as a grid of day buttons and returns the day the user picks. The window and its
 * 42 buttons are built once; stepping to another month moves vlseldate_, and rebuildCalendar()
 * relabels the same buttons from it through dateAt(). The date it was opened on stays in
 * vlcurrdate_ to be marked in the grid. Picking a day stores it and accepts the dialog, so the two
 * entry functions read picked() only after an accepted run.
 */
#include "framework/popups/calendar_popup.h"

#include "framework/popups/popup.h"
#include "shell/dates.h"
#include "shell/globals.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace crm {

namespace {

constexpr int daysPerRow = 7;
// Six rows are enough for every month: at most 7 days of the previous month and 31 of its own make
// 38 of the 42 places.
constexpr int daysShown = 6 * daysPerRow;

constexpr auto looks = R"(
    QDialog { background: white; }
    QLabel { color: #3b4a5e; }
    #header { background: #e9edf3; border-bottom: 1px solid #c9d1dc; }
    #header QLabel { color: #800000; }
    QToolButton { color: black; border: 2px solid transparent; border-radius: 4px; }
    QToolButton:hover { background: #d5e2f7; }
    QToolButton:focus { background: #e3ecfa; border-color: #2563c9; }
    QToolButton[otherMonth="true"] { color: #7d8794; }
    QToolButton[current="true"] { color: red; font-weight: bold; }
)";

/// One month in six rows of day buttons, Sunday first, under a header that steps the month and the year.
class vlCalendar final : public Popup {
public:
    explicit vlCalendar(QDate date);

    QDate picked() const { return vlseldate_; }

private:
    QWidget* createHeader();
    QLayout* createDays();
    QDate dateAt(int position) const;
    void step(int months);
    void pick(int position);
    void rebuildCalendar();
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    // Must stay declared before vlseldate_, whose initial value is read from it.
    const QDate vlcurrdate_;
    QDate vlseldate_ = vlcurrdate_;
    QWidget* header_ = nullptr;
    QWidget* yearBack_ = nullptr;
    QLabel* vldatetb_ = new QLabel(this);
    QLabel* vlyeartb_ = new QLabel(this);
    /// Numbered by position. As a group they get Qt's movement by the arrow keys.
    QButtonGroup days_;
};

vlCalendar::vlCalendar(QDate date) : Popup("Calendario"), vlcurrdate_(date.isNull() ? QDate::currentDate() : date)
{
    setStyleSheet(looks);
    auto* layout = new QVBoxLayout(this);
    // The window follows the layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins({});
    layout->addWidget(createHeader());
    layout->addLayout(createDays());
    rebuildCalendar();
    // A button's number is its distance in days from the first place. For 15 May 2024 the grid
    // starts on 28 April, so button 17 gets the focus.
    days_.button(static_cast<int>(dateAt(0).daysTo(vlcurrdate_)))->setFocus();
}

QWidget* vlCalendar::createHeader()
{
    const QFont large = largerFont(16);
    header_ = new QWidget(this);
    header_->setObjectName("header");
    auto* row = new QHBoxLayout(header_);
    row->setContentsMargins(6, 4, 6, 4);
    row->setSpacing(2);
    const auto addStep = [&](const QString& name, int months) {
        // These buttons keep the no-focus policy of newButton(), so a click on them leaves the
        // focus on the day where it was.
        QToolButton* button = newButton(months < 0 ? "-" : "+", name, [=, this] { step(months); });
        button->setToolTip(name);
        button->setFont(large);
        button->setFixedWidth(QFontMetrics(large).height());
        row->addWidget(button);
        return button;
    };
    const auto addBox = [&](QLabel* box, const QString& widest) {
        box->setFont(large);
        box->setAlignment(Qt::AlignCenter);
        box->setMinimumWidth(QFontMetrics(large).horizontalAdvance(widest));
        // The length serves as stretch factor: the month gets 11 shares of the spare width and the
        // year 5.
        row->addWidget(box, static_cast<int>(widest.size()));
    };
    addStep("Mes anterior", -1);
    addBox(vldatetb_, " September ");
    addStep("Mes siguiente", 1);
    yearBack_ = addStep("Año anterior", -12);
    addBox(vlyeartb_, "00000");
    addStep("Año siguiente", 12);
    return header_;
}

QLayout* vlCalendar::createDays()
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(6, 0, 6, 6);
    grid->setSpacing(1);
    const int rowHeight = fontMetrics().height() + 14;
    for (int column = 0; column < daysPerRow; ++column) {
        // Each month's grid starts on a Sunday, so names taken from the opening month hold after
        // every step.
        auto* name = new QLabel("<b><i>" + vlfcdow(dateAt(column), vl_msgl).left(3) + "</i></b>");
        name->setAlignment(Qt::AlignCenter);
        grid->addWidget(name, 0, column);
        grid->setColumnStretch(column, 1);
        grid->setColumnMinimumWidth(column, fontMetrics().horizontalAdvance("MMM"));
    }
    for (int position = 0; position < daysShown; ++position) {
        // The button captures its position and not a date, because the date behind it changes with
        // each step.
        QToolButton* day = newButton({}, {}, [=, this] { pick(position); });
        // Undoes the no-focus policy set by newButton(); without focus the arrow keys and Enter
        // would have no day to work on.
        day->setFocusPolicy(Qt::StrongFocus);
        day->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        day->setFixedHeight(rowHeight);
        days_.addButton(day, position);
        grid->addWidget(day, 1 + position / daysPerRow, position % daysPerRow);
    }
    days_.setExclusive(false);
    return grid;
}

/// The first row starts on the Sunday on or before the last day of the previous month.
QDate vlCalendar::dateAt(int position) const
{
    // Going back by the day of the month lands on the last day of the previous one. The remainder
    // turns Qt's Sunday, 7, into 0: in April 2024 that last day, 31 March, is a Sunday and takes
    // position 0 itself, while for May, Tuesday 30 April goes back 2 days to 28 April.
    const QDate endOfPreviousMonth = vlseldate_.addDays(-vlseldate_.day());
    return endOfPreviousMonth.addDays(position - endOfPreviousMonth.dayOfWeek() % daysPerRow);
}

void vlCalendar::step(int months)
{
    // An invalid result leaves both the selection and the grid as they were.
    if (const QDate moved = vlfaddmt(vlseldate_, months); moved.isValid()) {
        vlseldate_ = moved;
        rebuildCalendar();
    }
}

void vlCalendar::pick(int position)
{
    // dateAt() still counts from the old selection here, which is the month on the buttons. Grey
    // days of the neighbouring months can be picked too.
    vlseldate_ = dateAt(position);
    accept();
}

void vlCalendar::rebuildCalendar()
{
    vldatetb_->setText(vlfcmnth(vlseldate_, vl_msgl).trimmed());
    vlyeartb_->setNum(vlseldate_.year());
    for (int position = 0; position < daysShown; ++position) {
        const QDate date = dateAt(position);
        QAbstractButton* day = days_.button(position);
        day->setText(QString::number(date.day()));
        day->setAccessibleName(vldtoc(date, 4));
        // Marks the date the calendar was opened on, not the selection that moves with the steps.
        day->setProperty("current", date == vlcurrdate_);
        day->setProperty("otherMonth", date.month() != vlseldate_.month());
    }
    setStyleSheet(looks); // Only now does it see the changed properties.
}

void vlCalendar::keyPressEvent(QKeyEvent* event)
{
    const int months = event->modifiers().testFlag(Qt::ControlModifier) ? 12 : 1;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Handled here because QDialog would give Enter to a default push button. The click picks
        // whatever date the focused position now shows.
        if (auto* day = qobject_cast<QAbstractButton*>(focusWidget()))
            day->click();
        break;
    case Qt::Key_PageUp:
        step(-months);
        break;
    case Qt::Key_PageDown:
        step(months);
        break;
    default:
        Popup::keyPressEvent(event);
    }
}

void vlCalendar::mousePressEvent(QMouseEvent* event)
{
    // A button ignores a right press and passes it on to the dialog, so presses over buttons have
    // to be excluded.
    if (!header_->geometry().contains(event->pos()) || qobject_cast<QAbstractButton*>(childAt(event->pos())))
        return;
    // Left of the year's first button the month changes, from there on the year. The button's x is
    // relative to the header, and it compares with the dialog's only because the layout has no
    // margins.
    const int months = event->pos().x() < yearBack_->x() ? 1 : 12;
    if (event->button() == Qt::LeftButton)
        step(-months);
    else if (event->button() == Qt::RightButton)
        step(months);
}

} // namespace

std::optional<QDate> pickDate(QWidget* under, QDate current)
{
    vlCalendar calendar(current);
    return calendar.runUnder(under) ? std::optional(calendar.picked()) : std::nullopt;
}

bool vlcalendar(QDate& date, int top, int left)
{
    vlCalendar calendar(date);
    // The point takes x first, hence left before top. A cancelled run leaves the caller's date
    // untouched.
    if (!calendar.runAt({left, top}))
        return false;
    date = calendar.picked();
    return true;
}

} // namespace crm
