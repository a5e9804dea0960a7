#pragma once

#include "framework/controls/field.h"

#include <QVariant>

namespace crm {

/// Makes any widget a field. Its value is the first of these Qt properties that exists: the widget's `value`, the
/// `value` of the widget inside it, the widget's `text`.
class CVLActiveX : public Field {
public:
    /// Takes the widget over. The initial value gives the field's type; without one it is a text.
    CVLActiveX(ControlOwner* owner, const QString& column, const FieldOptions& options, QWidget* hosted);
    ~CVLActiveX() override;

    /// False, with no change, when the widget offers no value.
    bool SetValue(const Value& value);
    /// What the widget holds; nothing when it offers no value.
    std::optional<Value> GetValue() const;

    bool LostFocus() override;

private:
    struct ValueProperty {
        QObject* holder = nullptr;
        const char* name = nullptr;
    };

    static ValueProperty findValue(QWidget& hosted);
    void watchValue();
    void Refresh() override;
    void Change();

    ValueProperty property_;
    QVariant shown_; ///< The property as last set or read.
    bool refreshing_ = false;
};

} // namespace crm
