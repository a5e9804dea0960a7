#pragma once

#include "framework/controls/choice_field.h"

namespace crm {

/// A list whose entries are always in sight. Every change of the selection by the user runs the action of `onPick`.
class CVlListBox : public ChoiceField {
public:
    CVlListBox(ControlOwner* owner, const QString& column, const FieldOptions& options, ChoiceSource source);
    ~CVlListBox() override;

    /// Shows a picture file, or a built-in picture, before the entry at a position counted from 1.
    void PictureVL(int position, const QString& name);

private:
    class Entries;
    class List;

    void Refresh() override;
    void changeEntries(const Action& change) override;

    List* list_;
};

} // namespace crm
