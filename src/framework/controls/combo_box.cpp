/*
 * Shows a choice field as a QComboBox whose model reads the field's own entries in place. Keys,
 * typing and the wheel only select an entry, while a choice in the open list also picks it. A
 * change of the entries is wrapped in a model reset, after which the row is set again from the
 * value. A deferred list is read when the box gets the focus or is opened.
 */
#include "framework/controls/combo_box.h"

#include "framework/controls/choices_model.h"
#include "framework/form/form.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScopedValueRollback>

namespace crm {

class CVlComboBox::DropDown final : public QComboBox {
public:
    explicit DropDown(CVlComboBox& field) : field_(field), entries(new ChoicesModel(field.choices(), this))
    {
        setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
        setMaxVisibleItems(14);
        setModel(entries);
        connect(this, &QComboBox::activated, this, &DropDown::chosen);
    }

    /// A key that leads to no entry is undone.
    void SearchData()
    {
        const QString typed = currentText();
        // With "Madrid" and "Malaga", typing "Mal" selects "Malaga" and highlights "aga", which
        // the next key replaces. Typing "Max" finds nothing, so the text returns to the current
        // entry with the cursor back at 2.
        const int found = typed.isEmpty() ? currentIndex() : findText(typed, Qt::MatchStartsWith);
        // Taken before the calls below, which replace the text and move the cursor.
        const int kept = lineEdit()->cursorPosition() - (found < 0 ? 1 : 0);
        if (found >= 0) {
            setCurrentIndex(found);
            field_.select(found);
        }
        setEditText(itemText(currentIndex()));
        selectFrom(kept);
    }

private:
    void selectFrom(int position)
    {
        // The negative length selects backwards from the end, which leaves the cursor where the
        // completion starts.
        const int length = static_cast<int>(currentText().size());
        lineEdit()->setSelection(length, std::clamp(position, 0, length) - length);
    }

    void chosen(int index)
    {
        field_.select(index);
        if (!steering_)
            field_.pick();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const QScopedValueRollback steering(steering_, true);
        // Deleting the completion would only bring it back.
        if (isEditable() && event->key() == Qt::Key_Backspace)
            selectFrom(lineEdit()->cursorPosition() - 1);
        else
            QComboBox::keyPressEvent(event);
    }

    void wheelEvent(QWheelEvent* event) override
    {
        const QScopedValueRollback steering(steering_, true);
        // Without this test, scrolling with the pointer over the box would change a field that the
        // user is not in.
        if (field_.hasFocus())
            QComboBox::wheelEvent(event);
    }

    void showPopup() override
    {
        // Assistive tools open the list without bringing the focus to it.
        field_.form().dispatch([this] { field_.readDeferred(); });
        // One row's height then serves for all, so a long list opens without measuring each entry.
        static_cast<QListView*>(view())->setUniformItemSizes(true);
        // Qt keeps a filter once however often it is installed, so repeated openings do no harm.
        view()->installEventFilter(this);
        QComboBox::showPopup();
    }

    /// Qt picks while Enter is still on its way and then lets the key through, where it would also move the focus.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // Accepting the ShortcutOverride makes Qt deliver the key as a key press instead of a
        // shortcut. The choice is made on that press alone, or it would happen twice.
        if (event->type() == QEvent::KeyPress) {
            const int index = view()->currentIndex().row();
            hidePopup();
            if (index >= 0) {
                setCurrentIndex(index);
                // Called directly, because setCurrentIndex does not emit activated.
                chosen(index);
            }
        }
        event->accept();
        return true;
    }

    CVlComboBox& field_;
    // True while QComboBox handles a key or the wheel, since it emits activated for those steps
    // too and chosen must not take them for a pick.
    bool steering_ = false;

public:
    ChoicesModel* const entries;
};

CVlComboBox::CVlComboBox(ControlOwner* owner, const QString& column, const FieldOptions& options, ChoiceSource source)
    : ChoiceField(owner, column, options, std::move(source)), dropDown_(new DropDown(*this))
{
    setEditor(dropDown_, naturalWidth());
}

CVlComboBox::CVlComboBox(ControlOwner* owner, const FieldOptions& options, ChoiceSource source)
    : CVlComboBox(owner, {}, options, std::move(source))
{
}

CVlComboBox::~CVlComboBox()
{
    delete widget(); // Before the entries that it shows.
}

void CVlComboBox::vlincrementalsearch()
{
    dropDown_->setEditable(true);
    // Otherwise Enter would try to add the typed text as a new entry.
    dropDown_->setInsertPolicy(QComboBox::NoInsert);
    dropDown_->setCompleter(nullptr);
    dropDown_->setFocusPolicy(Qt::TabFocus);
    // textEdited reports only the user's typing, so the setEditText in SearchData does not call it
    // again.
    QObject::connect(dropDown_->lineEdit(), &QLineEdit::textEdited, dropDown_, &DropDown::SearchData);
}

void CVlComboBox::GotFocus(Arrival arrival)
{
    ChoiceField::GotFocus(arrival);
    if (dropDown_->isEditable())
        dropDown_->lineEdit()->selectAll();
}

void CVlComboBox::Refresh()
{
    dropDown_->setCurrentIndex(choices().indexOf(value()));
}

void CVlComboBox::changeEntries(const Action& change)
{
    dropDown_->entries->change(change);
    // The reset loses the current row, and the value may now stand at another index.
    Refresh();
}

void CVlComboBox::GetSelected()
{
    QGuiApplication::clipboard()->setText(dropDown_->currentText());
}

} // namespace crm
