#pragma once

#include "framework/controls/choice_field.h"

class QCheckBox;

namespace crm {

/// What a check box stands for.
struct TickValues {
    Value unticked = "N";
    Value ticked = "S";

    ChoiceSource source() const { return {{{unticked, {}}, {ticked, {}}}}; }
};

/// How a check box with these entries shows a value: greyed when it is neither of the two.
Qt::CheckState tickOf(const Choices& choices, const Value& value);

/// A field with two values. Its label is the caption after the box.
class CVlCheckBox : public ChoiceField {
public:
    CVlCheckBox(ControlOwner* owner, const QString& column, const FieldOptions& options, const TickValues& values = {});

    bool KeyPress(QKeyEvent& event) override;

private:
    void Refresh() override;
    void changeEntries(const Action& change) override;

    QCheckBox* box_;
};

} // namespace crm
