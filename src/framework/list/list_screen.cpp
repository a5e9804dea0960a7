/*
 * Reloads a form's grids when its filters change, and moves through their rows. A changed filter
 * only sets `vl_refresh`; the reload waits until `FormRefresh` or `pageShown` takes the flag,
 * picks the grids that are due and hands them to `reload`. When the flag is not set, the same two
 * pick up just the grids left unread. Row movement either calls the current grid directly or sends
 * a key press to it or to the focused widget.
 */
#include "framework/list/list_screen.h"

#include "framework/form/layout.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <functional>

namespace crm {

ListScreen::ListScreen(VLForm::Options options) : VLForm(std::move(options)) {}

CVLCommandButton& ListScreen::addButton(const ButtonOptions& options, Action action)
{
    // The command gets a copy because the next line moves the action into the button. `buttons_`
    // is a `std::list`, so the returned reference stays valid when more buttons are added.
    addEvent(options.caption, action);
    return buttons_.emplace_back(this, options, std::move(action));
}

void ListScreen::addEvent(const QString& eventId, Action action)
{
    addCommand(eventId, [this, eventId, action = std::move(action)] { runEvent(eventId.toUpper(), action); });
}

// Filters

void ListScreen::reloadOnPick(std::initializer_list<ChoiceField*> filters)
{
    for (ChoiceField* filter : filters)
        filter->onPick([this] { requestReload(); });
}

void ListScreen::clearOnDoubleClick(CVLTextBox& filter)
{
    filter.onDoubleClick([this, &filter] {
        filter.set({});
        requestReload();
    });
}

void ListScreen::filterByClickedCell(Column& column, Field& filter)
{
    column.onClick([this, &column, &filter] {
        filter.set(column.value());
        requestReload();
    });
}

void ListScreen::positionByFilter(Column& column, Field& filter)
{
    // Reads the filter's text when it runs, so column and filter must outlive both handlers. The
    // filter still makes the list stale unless it is also passed to `neverStaleFrom`.
    const auto VLReposSf = [&column, &filter] { column.grid().goToFirstStartingWith(column, filter.text()); };
    column.grid().afterReload(VLReposSf);
    filter.whenLeftChanged(VLReposSf);
}

void ListScreen::neverStaleFrom(std::initializer_list<const Field*> filters)
{
    neverStaleFrom_.insert(filters.begin(), filters.end());
}

void ListScreen::fieldChanged(Control& field)
{
    if (!neverStaleFrom_.contains(&field))
        requestReload();
}

// Loading

QLayout* ListScreen::arrange()
{
    return grids().empty() ? arrangeAsForm(*this) : arrangeAsList(*this);
}

void ListScreen::start()
{
    DoRefresh();
    if (CVlSubFile* grid = currentGrid()) {
        // The filters have just been applied, so there is nothing to validate on the way.
        focus().resumeAt(*grid);
        grid->VLSetFocus();
    } else {
        focus().SetFocus();
    }
}

void ListScreen::DoRefresh()
{
    // Inside an event `FormRefresh` returns at once; the flag then stays set and a later call does
    // the reload.
    requestReload();
    FormRefresh();
}

namespace {

/// While the list is stale every grid is due, and otherwise those left unread.
std::vector<CVlSubFile*> due(std::vector<CVlSubFile*> grids, bool stale)
{
    if (!stale)
        std::erase_if(grids, std::not_fn(&CVlSubFile::isUnread));
    return grids;
}

} // namespace

void ListScreen::FormRefresh()
{
    if (inEvent() || isReleased())
        return;
    // Cleared before the work starts, so that a request made during `UpdForm` or a reload is kept
    // for the next refresh. The early return above leaves the flag as it is.
    const bool stale = std::exchange(vl_refresh, false);
    if (stale)
        UpdForm();
    reload(due(reloadOrder(), stale));
}

void ListScreen::reload(const std::vector<CVlSubFile*>& grids)
{
    // The search itself does the reloading and stops at the first grid that refuses. With three
    // grids of which the second refuses, the first is reloaded and only the third is marked below.
    const auto refused = std::ranges::find_if(grids, [](CVlSubFile* grid) { return !grid->VLRefreshSf(); });
    if (refused != grids.end())
        std::ranges::for_each(refused + 1, grids.end(), &CVlSubFile::leaveUnread);
}

/// A pending reload is spent on this page alone.
void ListScreen::pageShown(ControlOwner& page)
{
    std::vector<CVlSubFile*> onPage = grids();
    std::erase_if(onPage, [&page](const CVlSubFile* grid) { return &grid->owner() != &page; });
    reload(due(std::move(onPage), std::exchange(vl_refresh, false)));
}

// Moving

std::vector<CVlSubFile*> ListScreen::grids() const
{
    std::vector<CVlSubFile*> found;
    for (Control* control : controls()) {
        if (auto* grid = dynamic_cast<CVlSubFile*>(control))
            found.push_back(grid);
    }
    return found;
}

CVlSubFile* ListScreen::currentGrid()
{
    // With no control focused the cast gives null, and the first active grid is taken, just as
    // when a filter has the focus.
    if (auto* focused = dynamic_cast<CVlSubFile*>(focus().current()))
        return focused;
    const std::vector<CVlSubFile*> all = grids();
    const auto first = std::ranges::find_if(all, &Control::IsActive);
    return first == all.end() ? nullptr : *first;
}

void ListScreen::rowChosen()
{
    runEvent("ENTER", [this] { DoEnter(); });
}

void ListScreen::DoFirst()
{
    if (CVlSubFile* grid = currentGrid())
        grid->DoFirst();
}

void ListScreen::DoLast()
{
    if (CVlSubFile* grid = currentGrid())
        grid->DoLast();
}

void ListScreen::DoPrevious()
{
    pressRowKey(Qt::Key_Up);
}

void ListScreen::DoNext()
{
    pressRowKey(Qt::Key_Down);
}

void ListScreen::pressRowKey(Qt::Key key)
{
    if (rowKeysToFocus_)
        pressInFocusedControl(key);
    else
        pressInGrid(key);
}

/// As if the key were pressed in the grid, which first takes the focus from a filter or a button.
void ListScreen::pressInGrid(Qt::Key key)
{
    CVlSubFile* grid = currentGrid();
    // The focus moves only if the grid lacks it; when `enter` fails, the key is dropped.
    if (!grid || (focus().current() != grid && !focus().enter(*grid)))
        return;
    // `sendEvent` delivers before it returns and takes no ownership, so the event can live on the
    // stack.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(grid->widget(), &press);
}

/// As if the user pressed the key: the screen sees it first, then the focused control, then its widget.
void ListScreen::pressInFocusedControl(Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    if (QWidget* focused = content()->window()->focusWidget())
        QCoreApplication::sendEvent(focused, &press);
}

} // namespace crm
