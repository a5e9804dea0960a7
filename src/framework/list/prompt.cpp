/*
 * Gives a list its confirm, close, refresh and help buttons, and leads both the confirm button and
 * the `VL_CONFIRM` command to the virtual `DoEnter`.
 */
#include "framework/list/prompt.h"

#include "framework/bars/standard_menus.h"

namespace crm {

ConfirmPanel::ConfirmPanel(const Options& options)
    : ListScreen({.object = options.object, .caption = options.caption, .centred = options.centred})
{
    addListMenu(vlmenubar);
    // Takes the button by value, so that clearing the picture does not touch shared definitions
    // such as `confirmButton`.
    const auto add = [&](ButtonOptions button, Action action) -> CVLCommandButton& {
        if (!options.hasPictures)
            button.picture.clear();
        return addButton(button, std::move(action));
    };

    CVLCommandButton& confirm = add(confirmButton, [this] { DoEnter(); });
    // The captured reference holds because `addButton` keeps its buttons in a list, whose elements
    // do not move.
    confirm.whenReached([this, &confirm] {
        if (focus().ValidObj2(confirm))
            confirmReached();
    });
    addCommand("VL_CONFIRM", [&confirm] { confirm.Click(); });

    add(closeButton, [this] { QueryUnload(); });
    if (options.hasRefreshButton)
        add({.caption = "Renovar", .picture = "Renovar.bmp"}, [this] { DoRefresh(); });
    if (options.hasHelpButton)
        add(helpButton, [this] { DoHelp(); });
}

void ConfirmPanel::addAction(const QString& caption, Action action)
{
    addButton({.caption = caption}, std::move(action));
    vlmenubar.AddBar(actionsPad, {caption, caption});
}

} // namespace crm
