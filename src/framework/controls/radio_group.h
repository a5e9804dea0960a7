#pragma once

#include "framework/controls/choice_field.h"

class QRadioButton;

namespace crm {

/// A group of option buttons, one for each entry. It is one stop of the focus; the arrow keys choose within it.
class CVlRadioButton : public ChoiceField {
public:
    CVlRadioButton(ControlOwner* owner, const QString& column, const FieldOptions& options, ChoiceSource source);

    bool KeyPress(QKeyEvent& event) override;

private:
    void Refresh() override;
    void changeEntries(const Action& change) override;
    void createButtons();

    QWidget* group_;
    std::vector<QRadioButton*> buttons_;
};

} // namespace crm
