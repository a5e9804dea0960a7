#include "framework/grid/lines_grid.h"

#include "framework/form/form.h"
#include "framework/grid/grid_view.h"

#include <QKeyEvent>

namespace crm {

CVlSubTrn::CVlSubTrn(ControlOwner* owner, GridOptions options, WriteLine write)
    : CVlSubFile(owner, loadingAll(std::move(options))), write_(std::move(write))
{
    vl_allowclicksort = false;
}

// Rows and modes

void CVlSubTrn::AppendRow()
{
    view().appendRows({Values(columns().size())});
}

bool CVlSubTrn::isInLastRow() const
{
    return view().currentRow() == rowCount() - 1;
}

void CVlSubTrn::CalcSfMode()
{
    form().SaveMode(isInLastRow() ? Mode::INS : Mode::UPD);
}

void CVlSubTrn::AfterRowChange()
{
    SaveKey();
    if (hasFocus() && view().currentRow() >= 0) {
        CalcSfMode();
        OnLineActivate();
    }
}

// Changing a line

void CVlSubTrn::SaveKey()
{
    savedRow_ = view().currentRow() < 0 ? Values() : table().at(view().currentRow());
    vl_rec_modif = vl_key_modif = false;
    vl_field_saved = true;
}

void CVlSubTrn::RestoreKey()
{
    replaceCurrentRow(savedRow_);
    SaveKey();
}

void CVlSubTrn::cellEdited(Column& column)
{
    CVlSubFile::cellEdited(column);
    vl_rec_modif = true;
    vl_key_modif = vl_key_modif || &column == key_;
    vl_field_saved = false;
}

bool CVlSubTrn::writeLine(Mode mode)
{
    if (!write_(mode))
        return false;
    SaveKey();
    return true;
}

bool CVlSubTrn::BeforeRowChange()
{
    if (view().currentRow() < 0)
        return true;
    if (isInLastRow() || vl_key_modif) {
        RestoreKey();
        return true;
    }
    return CVlSubFile::BeforeRowChange() && (!vl_rec_modif || writeLine(Mode::UPD));
}

bool CVlSubTrn::passedLastCell()
{
    const bool isNew = isInLastRow();
    if (!(isNew ? writeLine(Mode::INS) : BeforeRowChange()))
        return true;
    if (isNew)
        AppendRow();
    const auto& shown = view().columns();
    const auto first = std::ranges::find_if(shown, [](const auto& each) { return each.column->options().editable; });
    view().goTo(view().currentRow() + 1, static_cast<int>(first - shown.begin()));
    return true;
}

void CVlSubTrn::deleteLine()
{
    const int row = view().currentRow();
    if (row < 0 || isInLastRow() || !view().finishEditing())
        return;
    RestoreKey();
    if (!write_(Mode::DLT))
        return;
    view().removeRow(row);
    view().goTo(row, view().currentColumn());
}

// Focus and keys

void CVlSubTrn::GotFocus(Arrival arrival)
{
    CVlSubFile::GotFocus(arrival);
    if (rowCount() == 0)
        VLRefreshSf();
    CalcSfMode();
}

/// A new line that is half typed stays, unsaved, for the user to come back to.
bool CVlSubTrn::LostFocus()
{
    return CVlSubFile::LostFocus() && (!vl_rec_modif || isInLastRow() || BeforeRowChange());
}

bool CVlSubTrn::KeyPress(QKeyEvent& event)
{
    // Tab and Enter lead out of the grid from a blank row on which nothing was typed.
    return (!isInLastRow() || vl_rec_modif) && CVlSubFile::KeyPress(event);
}

} // namespace crm
