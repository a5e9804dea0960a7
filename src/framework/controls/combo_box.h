#pragma once

#include "framework/controls/choice_field.h"

namespace crm {

/// A drop-down list. A *pick* is a choice made in the open list; arrow keys, typing and the wheel only move the
/// selection.
class CVlComboBox : public ChoiceField {
public:
    CVlComboBox(ControlOwner* owner, const QString& column, const FieldOptions& options, ChoiceSource source);
    CVlComboBox(ControlOwner* owner, const FieldOptions& options, ChoiceSource source);
    ~CVlComboBox() override;

    /// Lets the user type into the box, which completes the text to the first entry that begins with it.
    void vlincrementalsearch();

    void GotFocus(Arrival arrival) override;
    void GetSelected() override;

private:
    class DropDown;

    void Refresh() override;
    void changeEntries(const Action& change) override;

    DropDown* dropDown_;
};

} // namespace crm
