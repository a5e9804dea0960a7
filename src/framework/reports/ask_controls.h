#pragma once

#include "framework/controls/choices.h"

#include <QComboBox>

#include <functional>

// The controls in which a report's questions are answered. Each change goes straight into the control's variable.

namespace crm {

class MaskedEdit;

/// How a typed answer looks.
struct AskPicture {
    QString formatCodes; ///< "!" makes the answer capitals.
    QString mask;        ///< "9" a digit, "A" a letter, "N" either, "X" anything, "!" anything as a capital.
};

/// Splits "@! XXXX": the format codes stand between "@" and the first blank, and the mask after it.
AskPicture SplitPic(const QString& picture);

/// The entries of "Todos;T;Pendientes;P": descriptions and values in turn, each ended by a semicolon or a blank.
Choices ParseRange(const QString& options);

/// A typed answer, of its variable's type.
class CVLAskTextBox final : public QWidget {
public:
    CVLAskTextBox(Value& variable, const QString& picture);

    /// False, after a message and with the focus here, while the text is no value.
    bool acceptEntry();

    /// The last position has been typed.
    std::function<void()> filled = [] {};

private:
    MaskedEdit* edit_;
};

/// An answer from a fixed list. The variable takes the entry's value as a text.
class CVLAskComboBox final : public QComboBox {
public:
    CVLAskComboBox(Value& variable, const QString& options);
};

} // namespace crm
