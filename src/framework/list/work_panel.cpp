/*
 * Equips a list with buttons and menu events that open a record in a given mode. Each action calls
 * `open` first and then, unless its event id is in `keepList`, marks the list stale.
 */
#include "framework/list/work_panel.h"

#include "framework/bars/standard_menus.h"

namespace crm {

WorkPanel::WorkPanel(const Options& options)
    : ListScreen({.object = options.object, .caption = options.caption, .formToolbar = true})
{
    bmenuutilitario(vlmenubar);
    addButton(closeButton, [this] { QueryUnload(); });
    if (options.hasHelpButton)
        addButton(helpButton, [this] { DoHelp(); });
}

void WorkPanel::addRecordButtons(OpenRecord open, const Attribute& key, const RecordButtons& buttons)
{
    const auto actionOf = [&](const QString& eventId, Mode mode) -> Action {
        // `key` is held by reference and read at each press, so it gives the row current at that
        // time and must outlive the panel's actions. `reloads` is worked out now, because
        // `buttons` need not outlive this call.
        return [this, open, &key, mode, reloads = !buttons.keepList.contains(eventId)] {
            open(mode, mode == Mode::INS ? 0 : key.number());
            if (reloads)
                requestReload();
        };
    };
    const auto add = [&](const QString& toolTip, const QString& picture, Mode mode) {
        if (!toolTip.isEmpty())
            addButton({.caption = toolTip, .picture = picture, .with = buttons.group}, actionOf(toolTip, mode));
    };
    add(buttons.insert, "Agregar.bmp", Mode::INS);
    if (!buttons.updateBeforeRemove)
        add(buttons.remove, "Eliminar.bmp", Mode::DLT);
    add(buttons.update, "Modificar.BMP", Mode::UPD);
    if (buttons.updateBeforeRemove)
        add(buttons.remove, "Eliminar.bmp", Mode::DLT);
    add(buttons.display, "VISUALIZAR.BMP", Mode::DSP);

    if (buttons.insertsFromMenu)
        addEvent(insertEntry, actionOf(insertEntry, Mode::INS));
    // Looked up in `keepList` under its own id: listing "Eliminar" there affects the button but
    // not this entry.
    addEvent(deleteEntry, actionOf(deleteEntry, Mode::DLT));
}

} // namespace crm
