#pragma once

#include "framework/controls/mask.h"

#include <QLineEdit>

#include <functional>

namespace crm {

/// The line editor of text boxes and grid cells. Whatever is typed or pasted obeys its mask, and a right click opens
/// the calendar over a date and the calculator over a number.
class MaskedEdit final : public QLineEdit {
public:
    explicit MaskedEdit(Mask mask, QWidget* parent = nullptr);

    void showValue(const Value& value);
    /// Shows the value in its proper form. False, after a message, while the text is no value.
    bool acceptEntry();

    /// The user has changed the value. A text that is no value yet counts as the empty one.
    std::function<void(const Value&)> edited = [](const Value&) {};

private:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void conform();
    void offerCalculator();
    void take(const Value& picked);

    Mask mask_;
    Value value_;
    QString shown_;
};

} // namespace crm
