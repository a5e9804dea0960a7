#pragma once

#include "framework/grid/grid.h"

namespace crm {

/// The grid of the lines under a header record. It loads them all and ends in a blank row for a new line; the screen
/// is in "INS" on that row and in "UPD" on the others.
///
/// A changed line is written when the user leaves it. A new one is written by Tab or Enter from its last cell, and
/// dropped by a move to another row.
class CVlSubTrn : public CVlSubFile {
public:
    /// Inserts, updates or deletes the line that the columns hold. False refuses, after saying why.
    using WriteLine = std::function<bool(Mode)>;

    CVlSubTrn(ControlOwner* owner, GridOptions options, WriteLine write);

    /// A stored line keeps its key: one whose key the user has changed goes back to what it was, unvalidated.
    void setKey(const Column& key) { key_ = &key; }
    /// Deletes the current line, unless it is the blank row.
    void deleteLine();
    /// Whether there is no stored line.
    bool EmptyGrid() const { return rowCount() <= 1; }

    void GotFocus(Arrival arrival) override;
    bool LostFocus() override;
    bool KeyPress(QKeyEvent& event) override;

protected:
    /// The user has come to another row.
    virtual void OnLineActivate() {}

private:
    void AppendRow() override;
    bool BeforeRowChange() override;
    void AfterRowChange() override;
    bool passedLastCell() override;
    void cellEdited(Column& column) override;

    bool isInLastRow() const;
    void CalcSfMode();
    bool writeLine(Mode mode);
    void SaveKey();
    void RestoreKey();

    WriteLine write_;
    const Column* key_ = nullptr;
    Values savedRow_; ///< The current row before the user's changes.
    bool vl_rec_modif = false;
    bool vl_key_modif = false;
};

} // namespace crm
