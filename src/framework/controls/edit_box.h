#pragma once

#include "framework/controls/field.h"

class QPlainTextEdit;

namespace crm {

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

private:
    void Refresh() override;
    void textChanged();

    QPlainTextEdit* edit_;
    QString shown_;
};

} // namespace crm
