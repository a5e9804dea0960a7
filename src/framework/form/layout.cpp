/*
 * Builds the Qt layouts of a screen from its controls, in the order in which the form lists them.
 * Both arrangements first pick the controls of one owner that have a widget and then place them by
 * role. A form goes through a builder that opens rows and groups as it meets them, while a list
 * puts filters, areas and buttons into a fixed grid. Areas are handed the same function, so what
 * they contain follows the same rules.
 */
#include "framework/form/layout.h"

#include "framework/controls/button.h"
#include "framework/form/form.h"
#include "framework/grid/column_band.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace crm {

namespace {

using Controls = std::vector<Control*>;
using enum Control::Role;

constexpr int margin = 12;
constexpr int gap = 6;
constexpr int widestField = 50; // In characters.
constexpr int widestFilter = 24;
constexpr int minimumBox = 40; // In pixels.

// The layout has no parent yet, so the caller must add it to another layout or set it on a widget,
// which then owns it.
template <class Layout>
Layout* spaced(int spacing = gap)
{
    auto* layout = new Layout;
    layout->setSpacing(spacing);
    return layout;
}

// Keeps the order of the form's list, which decides where each control ends up. Controls of
// another owner and those without a widget are left out.
Controls shownControlsOf(ControlOwner& owner)
{
    Controls controls;
    std::ranges::copy_if(owner.form().controls(), std::back_inserter(controls),
                         [&](const Control* each) { return &each->owner() == &owner && each->widget(); });
    return controls;
}

Controls withRole(Controls controls, Control::Role role)
{
    std::erase_if(controls, [role](const Control* each) { return each->role() != role; });
    return controls;
}

/// The screen's buttons that stand in this place, and with this control if the place goes by one.
std::vector<QWidget*> buttonsAt(ControlOwner& owner, ButtonPlace place, const Control* anchor = nullptr)
{
    std::vector<QWidget*> widgets;
    for (const Control* each : withRole(shownControlsOf(owner), Button)) {
        const auto& options = static_cast<const CVLCommandButton*>(each)->options();
        // Without an anchor only the buttons tied to no control match, so one that stands beside a
        // field does not appear again in the bottom row.
        if (options.place == place && options.with == anchor)
            widgets.push_back(each->widget());
    }
    return widgets;
}

/// How far into a form's row the next field starts; the row ends in a stretch.
int usedWidth(const QHBoxLayout& row)
{
    // Nothing has been laid out yet, so the size hints are summed. A field of 100 pixels and a
    // label of 40 give 100 + 6 + 40 + 6 = 152.
    int used = 0;
    for (int item = 0; item < row.count() - 1; ++item)
        used += row.itemAt(item)->sizeHint().width() + row.spacing();
    return used;
}

void addAll(QBoxLayout& layout, const std::vector<QWidget*>& widgets)
{
    for (QWidget* widget : widgets)
        layout.addWidget(widget);
}

QWidget* sized(const Control& field, int mostCharacters)
{
    constexpr int padding = 18;
    QWidget* widget = field.widget();
    // A width of 80 characters is capped at 50 for a field in a form; with an 'n' 7 pixels wide
    // that makes 50 * 7 + 18 = 368 pixels. A width of 0 leaves the widget its own size.
    if (const int characters = std::min(field.placement().width, mostCharacters); characters > 0)
        widget->setFixedWidth(widget->fontMetrics().horizontalAdvance('n') * characters + padding);
    return widget;
}

/// A field that comes and goes beside another must not make the window change its size.
void keepRoomFor(QWidget& widget)
{
    QSizePolicy policy = widget.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget.setSizePolicy(policy);
}

/// Builds the rows and the groups of a form, control by control.
class FormBuilder {
public:
    // Buttons are passed over here and placed by the code that knows their anchor. A builder
    // serves for one form, since the body it fills is handed to the caller.
    QVBoxLayout* build(const Controls& controls)
    {
        for (Control* control : controls) {
            if (control->role() == Field)
                addField(*control);
            else if (control->role() == Group)
                addGroup(*control);
            else if (control->role() == Area)
                addArea(*control);
        }
        alignLabels();
        return body_;
    }

private:
    void addField(const Control& field)
    {
        // There are no rows at the start and after an area. After a group they are still the
        // group's, so a field that follows a group goes inside it.
        if (!rows_) {
            startRows();
            body_->addLayout(rows_);
        }
        const bool continues = field.placement().beside && row_;
        if (continues)
            continueRow(field);
        else
            startRow(field);
        // The width is settled before the widget joins the row, so that the used width counts only
        // what stands before it. With 368 pixels wanted and 152 used, 216 remain.
        QWidget* widget = sized(field, widestField);
        // Its width counts from the start of the row, so that the row ends where a field of that width below it does.
        if (continues && field.placement().widthFromRowStart)
            widget->setFixedWidth(std::max(widget->maximumWidth() - usedWidth(*row_), minimumBox));
        // The row ends in a stretch, which stays last.
        row_->insertWidget(row_->count() - 1, widget);
        if (const QString& hint = field.placement().hint; !hint.isEmpty())
            row_->insertWidget(row_->count() - 1, new QLabel(hint));
        for (QWidget* button : buttonsAt(field.form(), ButtonPlace::Actions, &field))
            row_->insertWidget(row_->count() - 1, button);
    }

    void startRow(const Control& field)
    {
        const int line = rows_->rowCount();
        if (QLabel* label = field.label()) {
            label->setMinimumHeight(label->fontMetrics().height() + 11);
            rows_->addWidget(label, line, 0, Qt::AlignTop);
            labelColumns_[column_].push_back(label);
        }
        row_ = spaced<QHBoxLayout>();
        row_->addStretch();
        rows_->addLayout(row_, line, 1);
    }

    void continueRow(const Control& field)
    {
        keepRoomFor(*field.widget());
        if (QLabel* label = field.label()) {
            label->setIndent(margin);
            keepRoomFor(*label);
            row_->insertWidget(row_->count() - 1, label);
        }
    }

    void addGroup(const Control& group)
    {
        // Columns count the groups from the left. With A, then B beside it, then C below, A and C
        // share column 0 and line up their labels, while B has column 1.
        if (group.placement().beside && groups_) {
            ++column_;
        } else {
            groups_ = spaced<QHBoxLayout>(margin);
            body_->addLayout(groups_);
            column_ = 0;
        }
        groups_->addWidget(group.widget());
        startRows();
        rows_->setAlignment(Qt::AlignTop);
        group.widget()->setLayout(rows_);
    }

    void addArea(Control& area)
    {
        area.arrangeInside(arrangeAsForm);
        body_->addWidget(area.widget(), 1);
        // Whatever follows must start afresh below the area, because the old rows and groups stand
        // above it.
        rows_ = nullptr;
        row_ = groups_ = nullptr;
        column_ = 0;
    }

    void startRows()
    {
        rows_ = spaced<QGridLayout>();
        rows_->setHorizontalSpacing(margin);
        rows_->setColumnStretch(1, 1);
        row_ = nullptr;
    }

    /// Fields line up across the groups that stand one above the other.
    void alignLabels()
    {
        // Each group has a grid of its own, so Qt cannot align one with another. This runs last,
        // when all labels are known: widths of 60 and 84 in one column both become 84.
        for (const auto& [column, labels] : labelColumns_) {
            int widest = 0;
            for (const QLabel* label : labels)
                widest = std::max(widest, label->sizeHint().width());
            for (QLabel* label : labels)
                label->setMinimumWidth(widest);
        }
    }

    QVBoxLayout* body_ = spaced<QVBoxLayout>(margin - 2);
    QHBoxLayout* groups_ = nullptr; ///< The groups that stand side by side.
    QGridLayout* rows_ = nullptr;
    QHBoxLayout* row_ = nullptr;
    int column_ = 0;
    std::map<int, std::vector<QLabel*>> labelColumns_;
};

// Every filter must have `above` set, since the caller looks only at the first.
QLayout* bandAboveColumns(const Controls& filters)
{
    auto* band = new ColumnBand;
    for (const Control* filter : filters)
        band->add(*filter->widget(), *filter->placement().above);
    auto* layout = new QHBoxLayout;
    layout->addWidget(band);
    return layout;
}

QLayout* filterBand(const Controls& filters)
{
    if (!filters.empty() && filters.front()->placement().above)
        return bandAboveColumns(filters);
    auto* band = spaced<QGridLayout>(2);
    band->setHorizontalSpacing(gap + 2);
    int column = 0;
    for (const Control* filter : filters) {
        if (filter->label())
            band->addWidget(filter->label(), 0, column);
        // What the user cannot enter, and so cannot scroll, needs its whole width.
        band->addWidget(sized(*filter, filter->isEnabled() ? widestFilter : widestField), 1, column++, Qt::AlignLeft);
    }
    // The empty column after the last takes the spare width and keeps the filters at the left:
    // three filters fill columns 0 to 2, and column 3 stretches.
    band->setColumnStretch(column, 1);
    return band;
}

QLayout* buttonColumn(ControlOwner& owner)
{
    auto* column = spaced<QVBoxLayout>();
    for (const Control* group : withRole(shownControlsOf(owner), Group)) {
        auto* inside = spaced<QVBoxLayout>();
        addAll(*inside, buttonsAt(owner, ButtonPlace::Actions, group));
        group->widget()->setLayout(inside);
        // A hidden group keeps its place, so the buttons under it do not move up.
        keepRoomFor(*group->widget());
        column->addWidget(group->widget());
    }
    addAll(*column, buttonsAt(owner, ButtonPlace::Actions));
    if (const std::vector<QWidget*> closing = buttonsAt(owner, ButtonPlace::Closing); !closing.empty()) {
        column->addSpacing(margin);
        column->addStretch();
        addAll(*column, closing);
    }
    return column;
}

} // namespace

QLayout* arrangeAsForm(ControlOwner& owner)
{
    const Controls controls = shownControlsOf(owner);
    QVBoxLayout* body = FormBuilder().build(controls);
    body->setContentsMargins(margin, margin, margin, margin);
    // An area takes the spare height itself; without one, the stretch keeps the fields at the top.
    if (withRole(controls, Area).empty())
        body->addStretch();

    auto* buttons = spaced<QHBoxLayout>();
    addAll(*buttons, buttonsAt(owner, ButtonPlace::Below));
    buttons->addStretch();
    addAll(*buttons, buttonsAt(owner, ButtonPlace::Actions));
    addAll(*buttons, buttonsAt(owner, ButtonPlace::Closing));
    body->addLayout(buttons);
    return body;
}

QLayout* arrangeAsList(ControlOwner& owner)
{
    const Controls controls = shownControlsOf(owner);
    auto* areas = spaced<QVBoxLayout>();
    for (Control* area : withRole(controls, Area)) {
        area->arrangeInside(arrangeAsList);
        areas->addWidget(area->widget(), 1);
    }

    auto* below = spaced<QHBoxLayout>();
    addAll(*below, buttonsAt(owner, ButtonPlace::Below));
    below->addStretch();

    auto* whole = spaced<QGridLayout>(margin - 2);
    whole->setContentsMargins(margin, margin, margin, margin);
    whole->addLayout(areas, 1, 0);
    if (!withRole(controls, Button).empty())
        whole->addLayout(buttonColumn(owner), 1, 1);
    // Added after the button column, because the band spans the columns that exist by now: two
    // with buttons, one without.
    whole->addLayout(filterBand(withRole(controls, Field)), 0, 0, 1, whole->columnCount());
    whole->addLayout(below, 2, 0);
    whole->setRowStretch(1, 1);
    whole->setColumnStretch(0, 1);
    return whole;
}

} // namespace crm
