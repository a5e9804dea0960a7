#pragma once

#include "framework/form/workspace.h"
#include "framework/list/list_screen.h"

#include <QStringList>

namespace crm {

/// The event ids of the two entries of the "Archivo" menu.
inline const QString insertEntry = "Vl_";
inline const QString deleteEntry = "Id_borrar";

/// A list from which records are kept: the "Archivo" menu, the form toolbar, "Cerrar" and "Ayuda".
///
/// Opened with `showScreen` it is a work panel; with `runModal`, a detail panel.
class WorkPanel : public ListScreen {
protected:
    struct Options {
        int object = 0;
        QString caption;
        bool hasHelpButton = true;
    };

    /// The tool tips of the four record buttons; an empty one leaves its button out.
    struct RecordButtons {
        QString insert = "Agregar";
        QString remove = "Eliminar";
        QString update = "Modificar";
        QString display = "Visualizar";
        /// The event ids, a button's being its tool tip, after which the list stays as it is instead of reloading.
        QStringList keepList;
        /// False where " Insertar" does nothing, or something of the screen's own.
        bool insertsFromMenu = true;
        bool updateBeforeRemove = false; ///< The order of those two buttons.
        const Control* group = nullptr;
    };

    /// Opens a transaction in a mode, on a key; 0 for an insert.
    using OpenRecord = std::function<void(Mode mode, int key)>;

    explicit WorkPanel(const Options& options);

    /// Adds the record buttons and the "Archivo" entries, which open the transaction on the current row.
    void addRecordButtons(OpenRecord open, const Attribute& key, const RecordButtons& buttons);
};

} // namespace crm
