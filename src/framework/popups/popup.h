#pragma once

#include <QDialog>

class QToolButton;

namespace crm {

/// A small modal window of fixed size that opens beside a field.
class Popup : public QDialog {
public:
    /// Shows the window with its top left corner at a point of the desktop, or as near as fits on the screen; true
    /// when the user accepted.
    bool runAt(QPoint corner);
    /// The same right under a widget, or above it when there is no room; centred when there is no widget.
    bool runUnder(const QWidget* field);

protected:
    explicit Popup(const QString& name);

    /// A button that never takes the focus; `name` is what a screen reader says.
    QToolButton* newButton(const QString& caption, const QString& name, const std::function<void()>& action);
    QFont largerFont(int points) const;
};

} // namespace crm
