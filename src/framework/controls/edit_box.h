#pragma once

#include "framework/controls/field.h"

namespace crm {

class LinesEdit;

/// A text of several lines. Enter starts a new line; Tab leaves the box.
class CVLEditBox : public Field {
public:
    CVLEditBox(ControlOwner* owner, const QString& column, const FieldOptions& options);

    void GetSelected() override;
    void CutSelected() override;
    void PutSelected() override;
    void SelectAll() override;
    void DelSelected() override;
    bool KeyPress(QKeyEvent& event) override;

protected:
    CVLEditBox(ControlOwner* owner, const QString& column, const FieldOptions& options, LinesEdit* edit);

private:
    void Refresh() override;

    LinesEdit* edit_;
};

/// A text too long for one line, wrapped so that all of it is in sight. It holds no line breaks: as in a text box, the
/// focus selects it and Enter leaves it.
class WrappedTextField final : public CVLEditBox {
public:
    WrappedTextField(ControlOwner* owner, const QString& column, const FieldOptions& options);

    void GotFocus(Arrival arrival) override;
    bool KeyPress(QKeyEvent& event) override;
};

} // namespace crm
