/*
 * Shows the choices of a field as a list view with optional pictures. A selection made by the user
 * goes to the field's choose; one made by code is marked by a flag and stops there. Refresh
 * selects the entry of the field's current value, and changes to the entries pass through the
 * model before the selection is set again.
 */
#include "framework/controls/list_box.h"

#include "framework/controls/choices_model.h"
#include "framework/pictures.h"

#include <QFile>
#include <QListView>
#include <QScopedValueRollback>

namespace crm {

/// The entries with their pictures, which go by value so that they follow an entry that moves.
class CVlListBox::Entries final : public ChoicesModel {
public:
    Entries(const Choices& choices, QObject* parent) : ChoicesModel(choices, parent), choices_(choices) {}

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DecorationRole && index.isValid() && pictures_.contains(keyOf(index.row())))
            return pictures_[keyOf(index.row())];
        return ChoicesModel::data(index, role);
    }

    // The key is the text of the entry's value, so entries with equal texts share one picture, and
    // a second call replaces the first.
    void setPicture(int row, const QIcon& icon) { pictures_[keyOf(row)] = icon; }

private:
    QString keyOf(int row) const { return choices_.at(row).value.toText(); }

    const Choices& choices_;
    QHash<QString, QIcon> pictures_;
};

class CVlListBox::List final : public QListView {
public:
    explicit List(CVlListBox& field) : entries(new Entries(field.choices(), this)), field_(field)
    {
        constexpr int lines = 5;
        setModel(entries);
        setIconSize({fontMetrics().height(), fontMetrics().height()});
        // A font height of 16 and a frame of 1 give (16 + 2) * 5 + 2 + 2 = 94 pixels.
        setFixedHeight((fontMetrics().height() + 2) * lines + 2 * frameWidth() + 2);

        // The selection is in strong colours only while the list has the focus.
        QPalette colours = palette();
        colours.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0xd8, 0xdd, 0xe4));
        colours.setColor(QPalette::Inactive, QPalette::HighlightedText, colours.color(QPalette::Text));
        setPalette(colours);
    }

    void showSelected(int row)
    {
        // A flag instead of blocked signals: the view still has to hear of the new selection to
        // repaint it, and only the report to the field is held back.
        const QScopedValueRollback fromCode(fromCode_, true);
        selectionModel()->setCurrentIndex(entries->index(row), QItemSelectionModel::ClearAndSelect);
    }

    Entries* const entries;

private:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override
    {
        QListView::selectionChanged(selected, deselected);
        if (fromCode_ || (selected.isEmpty() && deselected.isEmpty()))
            return;
        if (selected.isEmpty())
            field_.Refresh(); // The user can choose another entry, but not none.
        else
            field_.choose(selected.first().top());
    }

    CVlListBox& field_;
    bool fromCode_ = false;
};

CVlListBox::CVlListBox(ControlOwner* owner, const QString& column, const FieldOptions& options, ChoiceSource source)
    : ChoiceField(owner, column, options, std::move(source)), list_(new List(*this))
{
    // A natural width of 12 is raised to 20, while one of 30 stays.
    constexpr int narrowest = 20;
    setEditor(list_, std::max(naturalWidth(), narrowest));
}

CVlListBox::~CVlListBox()
{
    // The view and its model hold references to this field and its choices, so they must go while
    // the base part still exists.
    delete widget(); // Before the entries that it shows.
}

void CVlListBox::PictureVL(int position, const QString& name)
{
    // Position 1 is row 0, and a position outside the list is ignored. A name that is no existing
    // file is looked up among the built-in pictures.
    if (position >= 1 && position <= choices().size())
        changeEntries(
            [&] { list_->entries->setPicture(position - 1, QFile::exists(name) ? QIcon(name) : picture(name)); });
}

void CVlListBox::Refresh()
{
    list_->showSelected(choices().indexOf(value()));
}

void CVlListBox::changeEntries(const Action& change)
{
    // The selection comes second, because the change may have moved the entry that holds the
    // value.
    list_->entries->change(change);
    Refresh();
}

} // namespace crm
