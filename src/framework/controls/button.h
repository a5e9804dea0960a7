#pragma once

#include "framework/form/control.h"

namespace crm {

/// Where the layout puts a button.
enum class ButtonPlace {
    Actions, ///< With the screen's actions or, when it goes `with` one, beside that field or inside that group.
    Closing, ///< After the actions, with "Cerrar" and "Ayuda".
    Below,   ///< At the lower left.
};

struct ButtonOptions {
    QString caption; ///< The tool tip of a button that has a picture.
    QString picture;
    ButtonPlace place = ButtonPlace::Actions;
    const Control* with = nullptr;
    bool checksEntry = true; ///< False lets it act while the current field holds a malformed value.
};

inline const ButtonOptions confirmButton{.caption = "Confirmar", .picture = "Confirmar.bmp"};
inline const ButtonOptions closeButton{
    .caption = "Cerrar", .picture = "Cerrar.bmp", .place = ButtonPlace::Closing, .checksEntry = false};
inline const ButtonOptions helpButton{
    .caption = "Ayuda", .picture = "Ayuda.bmp", .place = ButtonPlace::Closing, .checksEntry = false};

/// A push button. It runs its action as an event, and the focus then goes back to where the user was working.
class CVLCommandButton : public Control {
public:
    CVLCommandButton(ControlOwner* owner, ButtonOptions options, Action action);

    const ButtonOptions& options() const { return options_; }
    void Click();
    /// Runs when Tab or Enter brings the focus to the button.
    void whenReached(Action action) { reached_ = std::move(action); }

    bool IsActive() const override;
    void GotFocus(Arrival arrival) override;
    bool KeyPress(QKeyEvent& event) override;
    /// The mouse presses a button without taking the focus to it.
    bool MouseDown(QWidget&, QMouseEvent&) override { return false; }

private:
    ButtonOptions options_;
    Action action_;
    Action reached_;
};

} // namespace crm
