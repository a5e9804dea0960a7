#include "framework/list/prompt.h"

#include "framework/bars/standard_menus.h"

namespace crm {

ConfirmPanel::ConfirmPanel(const Options& options)
    : ListScreen({.object = options.object, .caption = options.caption, .centred = options.centred})
{
    addListMenu(vlmenubar);
    CVLCommandButton& confirm = addButton(confirmButton, [this] { DoEnter(); });
    confirm.whenReached([this, &confirm] {
        if (focus().ValidObj2(confirm))
            confirmReached();
    });
    addCommand("VL_CONFIRM", [&confirm] { confirm.Click(); });

    addButton(closeButton, [this] { QueryUnload(); });
    if (options.hasRefreshButton)
        addButton({.caption = "Renovar", .picture = "Renovar.bmp"}, [this] { DoRefresh(); });
    if (options.hasHelpButton)
        addButton(helpButton, [this] { DoHelp(); });
}

void ConfirmPanel::addAction(const QString& caption, Action action)
{
    addButton({.caption = caption}, std::move(action));
    vlmenubar.AddBar(actionsPad, {caption, caption});
}

} // namespace crm
