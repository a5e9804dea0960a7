#pragma once

#include "framework/list/list_screen.h"

namespace crm {

/// A list with the "Acciones" menu and the buttons "Confirmar", "Cerrar", "Renovar" and "Ayuda".
///
/// `DoEnter` is its confirm: the button, the menu entry, and Enter or a double click on a row.
class ConfirmPanel : public ListScreen {
protected:
    struct Options {
        int object = 0;
        QString caption;
        bool centred = true; ///< Or else in the frame's top left corner.
        bool hasRefreshButton = true;
        bool hasHelpButton = true;
        bool hasPictures = true; ///< Or else the buttons show their captions.
    };

    explicit ConfirmPanel(const Options& options);

    /// Adds a button with a caption, and an entry of the same name to "Acciones".
    void addAction(const QString& caption, Action action);
    /// Tab or Enter has come to "Confirmar", which hands the focus back.
    virtual void confirmReached() { focus().RestoreFocus(); }
};

/// A modal list from which the user chooses a row. `Result` is what the caller gets for it.
template <class Result>
class Prompt : public ConfirmPanel {
public:
    /// Shows the list until it closes. Closed without a choice, or with no row, it gives an empty result.
    Result choose()
    {
        runModal();
        return result_;
    }

protected:
    using ConfirmPanel::ConfirmPanel;

    /// The result for the current row.
    virtual Result chosen() const = 0;

    void closeWith(Result result)
    {
        result_ = std::move(result);
        ReleaseAll();
    }

    void DoEnter() override { closeWith(chosen()); }

private:
    Result result_{};
};

} // namespace crm
