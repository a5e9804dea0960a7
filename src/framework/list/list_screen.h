#pragma once

#include "framework/controls/button.h"
#include "framework/controls/combo_box.h"
#include "framework/controls/text_box.h"
#include "framework/form/form.h"
#include "framework/grid/grid.h"

#include <list>
#include <set>

namespace crm {

/// What every list does: it loads its grids, keeps them in step with its filters and moves in them.
///
/// Every field of a list is a filter. Leaving one changed makes the list *stale*, and a stale list reloads when the
/// focus comes to a grid and at the end of every event. A grid whose reload the database refused is left *unread*, and
/// reads again when the focus comes to it, when its page is shown and at the end of an event, in a later action.
class ListScreen : public VLForm {
protected:
    explicit ListScreen(VLForm::Options options);

    /// Makes the list stale.
    void requestReload() { vl_refresh = true; }

    /// A button whose caption is also the event id of its action.
    CVLCommandButton& addButton(const ButtonOptions& options, Action action);
    /// A command that runs as an event, for a menu entry or a key.
    void addEvent(const QString& eventId, Action action);

    // What filters can do besides.

    void reloadOnPick(std::initializer_list<ChoiceField*> filters);
    void clearOnDoubleClick(CVLTextBox& filter);
    /// A click on a cell of the column filters by its text.
    void filterByClickedCell(Column& column, Field& filter);
    /// After each reload, and when the filter is left changed, the first row that begins with its text is current.
    void positionByFilter(Column& column, Field& filter);
    /// Leaving these changed does not make the list stale.
    void neverStaleFrom(std::initializer_list<const Field*> filters);

    /// F7, F8, Ctrl+PgUp and Ctrl+PgDn act as Up and Down in whatever control has the focus: a drop-down filter moves
    /// its selection, and only the grid moves a row. Otherwise they move the grid wherever the focus is.
    void rowKeysToFocusedControl() { rowKeysToFocus_ = true; }

    /// The grid with the focus, or else the first in sight; null in a panel that has none.
    CVlSubFile* currentGrid();
    std::vector<CVlSubFile*> grids() const;
    /// The order in which the grids reload, by default that of declaration. The last in sight decides the status
    /// message.
    virtual std::vector<CVlSubFile*> reloadOrder() { return grids(); }
    /// Reloads these grids in turn. Once the database has refused one, the rest keep what they show and are left
    /// unread: the user has been told, and the same refusal again would only keep them waiting.
    static void reload(const std::vector<CVlSubFile*>& grids);

    QLayout* arrange() override;
    void start() override;
    void FormRefresh() override;
    void DoRefresh() override;
    void DoFirst() override;
    void DoPrevious() override;
    void DoNext() override;
    void DoLast() override;

private:
    void fieldChanged(Control& field) override;
    void pageShown(ControlOwner& page) override;
    /// The grid itself reads again if it was left unread.
    void gridUsed() override
    {
        if (vl_refresh)
            FormRefresh();
    }
    void rowChosen() override;
    void pressRowKey(Qt::Key key);
    void pressInGrid(Qt::Key key);
    void pressInFocusedControl(Qt::Key key);

    bool vl_refresh = false;
    bool rowKeysToFocus_ = false;
    std::set<const Control*> neverStaleFrom_;
    std::list<CVLCommandButton> buttons_;
};

} // namespace crm
