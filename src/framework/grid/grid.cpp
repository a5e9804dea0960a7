#include "framework/grid/grid.h"

#include "framework/bars/status_toolbar.h"
#include "framework/form/workspace.h"
#include "framework/grid/grid_view.h"
#include "platform/ui/screen_window.h"
#include "shell/data/error_routine.h"
#include "shell/globals.h"
#include "shell/list_utilities.h"
#include "shell/messages.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace crm {

namespace {

constexpr int rowLimit = 10000;
/// More than the limit, so that a load of all rows finds out whether it was exceeded.
constexpr int allRows = rowLimit + 1;

} // namespace

CVlSubFile::CVlSubFile(ControlOwner* owner, GridOptions options)
    : Control(owner, Role::Area), options_(std::move(options)), view_(new GridView(table_, options_.height))
{
    view_->mayMoveTo = std::bind_front(&CVlSubFile::mayMoveTo, this);
    // The last row of a sorted table may have more below it once the next page is in.
    view_->movingPastEnd = [this] { whileRowsRemain(&CVlSubFile::loadPastEnd); };
    view_->scrolledDown = [this] { whileRowsRemain(&CVlSubFile::loadTowardsSight); };
    view_->roomChanged = [this] { whileRowsRemain(&CVlSubFile::fillRoom); };
    view_->currentRowChanged = [this] {
        if (loading_)
            return;
        LoadVar();
        vl_lastvld1 = 0;
        const int row = view_->currentRow();
        // From no row to the first is no move down: that is where every reload starts.
        const bool movedDown = vl_old_row >= 0 && row > vl_old_row;
        vl_old_row = row;
        if (movedDown && !std::exchange(pageReadForMove_, false))
            whileRowsRemain(&CVlSubFile::LoadGridRows);
        AfterRowChange();
    };
    // The second of two quick clicks is a double click, and reverses the order again.
    for (const auto clicked : {&QHeaderView::sectionClicked, &QHeaderView::sectionDoubleClicked}) {
        QObject::connect(view_->horizontalHeader(), clicked, view_,
                         [this](int section) { form().dispatch([&] { headerClicked(section); }); });
    }
    setWidget(view_, options_.name.isEmpty() ? form().window().windowTitle() : options_.name, {});
    becomeVlsubf();
}

CVlSubFile::~CVlSubFile()
{
    loading_ = true; // The columns are gone: the view's last signals must reach nothing.
    delete widget();
}

// The current row

int CVlSubFile::addColumn(Column& column)
{
    const int index = static_cast<int>(columns_.size());
    columns_.push_back(&column);
    attributes_.emplace_back();
    if (!column.options().header.isEmpty())
        view_->addColumn({&column, index});
    return index;
}

void CVlSubFile::LoadVar()
{
    const int row = view_->currentRow();
    attributes_ = row < 0 ? Values(columns_.size()) : table_.at(row);
}

void CVlSubFile::setAttribute(int index, const Value& value)
{
    attributes_[index] = value;
    if (!loading_ && view_->currentRow() >= 0) {
        table_.at(view_->currentRow())[index] = value;
        view_->rowsChanged();
    }
}

void CVlSubFile::replaceCurrentRow(Values row)
{
    table_.at(view_->currentRow()) = std::move(row);
    view_->rowsChanged();
    LoadVar();
}

// Loading

bool CVlSubFile::VLRefreshSf()
{
    // The rows in sight are better than none while the database cannot be reached, or while this action has been
    // refused the grid's read already: the user has been told, and the same refusal again would only keep them waiting.
    if (databaseOutOfReach() || (unread_ && leftUnreadIn_ != 0 && leftUnreadIn_ == UserAction::current())) {
        leaveUnread();
        return false;
    }
    const int column = view_->currentColumn();
    if (beforeReload_)
        beforeReload_();
    query_.reset();
    unread_ = false;
    if (!isVisible()) {
        view_->clearRows();
        return true;
    }

    usercancel = false;
    openQuery();
    LoadSf(options_.loadAll ? allRows : view_->SfLines(), {}, Into::Empty);
    if (readFailed_) {
        leaveUnread();
        return false;
    }
    view_->goTo(0, column);
    if (afterReload_)
        afterReload_();
    NoDataMsg();
    return true;
}

void CVlSubFile::leaveUnread()
{
    unread_ = true;
    leftUnreadIn_ = UserAction::current();
}

void CVlSubFile::VLRefreshKeep()
{
    const int row = view_->currentRow();
    VLRefreshSf();
    LoadSf(row + 1 - rowCount());
    if (row > 0 && row < rowCount())
        view_->goTo(row, view_->currentColumn());
}

void CVlSubFile::NoDataMsg() const
{
    if (rowCount() == 0)
        vl_msgw(noRowsMessage);
    else if (workspace().vltb().GetMessageValue() == noRowsMessage)
        vl_msgw("");
}

void CVlSubFile::openQuery()
{
    QStringList selected;
    for (const Column* column : columns_) {
        if (!column->expression_.isEmpty())
            selected.append(column->expression_);
    }
    Clause clause = whereClause();
    query_.emplace(options_.statement, "SELECT " + selected.join(", ") + " FROM " + options_.from + clause.text +
                                           (options_.orderBy.isEmpty() ? "" : " ORDER BY " + options_.orderBy));
    parameters_ = std::move(clause.parameters);
}

/// Reads the next row that the load event accepts into the attributes. Any failure ends the rows.
bool CVlSubFile::LoadRec()
{
    const Cursor::Reach reach = options_.loadAll ? Cursor::Reach::Far : Cursor::Reach::Near;
    do {
        if (options_.loadAll && vl_rptcw())
            return false;
        const DbResult result = parameters_ ? query_->fetchFirst(*parameters_, reach) : query_->fetchNext();
        parameters_.reset();
        readFailed_ = result != DbResult::Done && result != DbResult::NotFound;
        if (result != DbResult::Done)
            return false;
        attributes_ = query_->takeRow();
        for (const Column* column : columns_) {
            if (column->expression_.isEmpty())
                attributes_.emplace(attributes_.begin() + column->index_);
        }
    } while (loadEvent_ && !loadEvent_());
    return true;
}

void CVlSubFile::LoadSf(int rows, const std::function<bool()>& isLast, Into into)
{
    readFailed_ = false;
    if (!query_ || loading_ || rows <= 0)
        return;
    const int kept = into == Into::Empty ? 0 : rowCount();
    bool overLimit = false;
    std::vector<Values> loaded;
    {
        const QScopedValueRollback loading(loading_, true);
        if (rows == allRows)
            view_->setCursor(Qt::WaitCursor);
        const auto restorePointer = qScopeGuard([this] { view_->unsetCursor(); });
        for (bool done = false; !done && std::ssize(loaded) < rows;) {
            const bool hasRow = LoadRec();
            overLimit = hasRow && kept + std::ssize(loaded) >= rowLimit;
            if (!hasRow || overLimit) {
                query_.reset();
                break;
            }
            done = isLast && isLast();
            loaded.push_back(std::move(attributes_));
        }
    }
    if (into == Into::Empty) {
        if (readFailed_) // Refused, or cut off: what was shown stays, since no result came to replace it.
            loaded.clear();
        else
            view_->clearRows();
    }
    {
        const QScopedValueRollback loading(loading_, true);
        view_->appendRows(std::move(loaded));
    }
    vl_old_row = view_->currentRow(); // Rows loaded into a sorted table may have moved it.
    LoadVar();
    if (!query_ && !readFailed_)
        AppendRow();
    if (overLimit)
        vl_errmw("Número de lineas excedió el límite de10000");
}

void CVlSubFile::whileRowsRemain(void (CVlSubFile::*load)())
{
    if (query_ && !loading_)
        form().dispatch([this, load] { (this->*load)(); });
}

/// After a move down, or before one: loads a page more when fewer than a page of loaded rows lie below the current one.
void CVlSubFile::LoadGridRows()
{
    const int page = view_->SfLines();
    if (view_->currentRow() + page >= rowCount())
        LoadSf(page);
}

void CVlSubFile::loadPastEnd()
{
    LoadSf(view_->SfLines());
    pageReadForMove_ = true;
}

/// After a scroll down: loads a page more when the grid has come to within a page of the last row loaded.
void CVlSubFile::loadTowardsSight()
{
    const int page = view_->SfLines();
    if (view_->verticalScrollBar()->value() + 2 * page > rowCount())
        LoadSf(page);
}

/// Loads a page more when a whole row in sight is empty.
void CVlSubFile::fillRoom()
{
    const int page = view_->SfLines(); // The rows that fit, and one in part.
    if (rowCount() < view_->verticalScrollBar()->value() + page - 1)
        LoadSf(page);
}

// Moving and sorting

void CVlSubFile::DoFirst()
{
    if (form().focus().enter(*this) && mayMoveTo(0, view_->currentColumn()))
        view_->goTo(0, view_->currentColumn());
}

void CVlSubFile::DoLast()
{
    if (!form().focus().enter(*this))
        return;
    if (rowCount() == 0 || unread_)
        VLRefreshSf();
    LoadSf(allRows);
    if (mayMoveTo(rowCount() - 1, view_->currentColumn()))
        view_->goTo(rowCount() - 1, view_->currentColumn());
}

void CVlSubFile::Sort(const Column& column, bool descending)
{
    constexpr int sortedCharacters = 100;
    table_.sort(
        [&column](const Values& row) {
            const Value key = column.sortKey(row[column.index_]);
            return key.type() == Value::Type::Text ? key.toText().left(sortedCharacters) : key;
        },
        descending);
    view_->goTo(0, view_->currentColumn());
    view_->rowsChanged();
    LoadVar();
}

void CVlSubFile::headerClicked(int section)
{
    if (!vl_allowclicksort || !view_->finishEditing())
        return;
    lastSortAscended_ = !lastSortAscended_;
    Sort(*view_->columns()[section].column, !lastSortAscended_);
}

void CVlSubFile::goToFirstStartingWith(const Column& column, const QString& pattern)
{
    if (Value(pattern).isEmpty())
        return;
    const auto matches = [&, wanted = withoutTrailingBlanks(pattern).toUpper() + "%"](const Values& row) {
        return vl_cslke(row[column.index_].toText().toUpper(), wanted);
    };
    const auto firstMatch = [&] {
        int row = 0;
        while (row < rowCount() && !matches(table_.at(row)))
            ++row;
        return row;
    };
    if (firstMatch() == rowCount())
        LoadSf(allRows, [&] { return matches(attributes_); });
    const int row = firstMatch();
    view_->goTo(row < rowCount() ? row : 0, view_->currentColumn());
}

// Validation

bool CVlSubFile::GridValidObj(int column)
{
    if (view_->currentRow() < 0)
        return true;
    for (; vl_lastvld1 < column; ++vl_lastvld1) {
        if (view_->columns()[vl_lastvld1].column->passesRules())
            continue;
        int back = vl_lastvld1;
        while (back > 0 && !view_->columns()[back].column->isEditable())
            --back;
        vl_lastvld1 = back;
        view_->goTo(view_->currentRow(), back);
        return false;
    }
    vl_lastvld1 = column;
    return true;
}

bool CVlSubFile::BeforeRowChange()
{
    return GridValidObj(static_cast<int>(view_->columns().size()));
}

bool CVlSubFile::mayMoveTo(int row, int column)
{
    return view_->finishEditing() && (row == view_->currentRow() ? GridValidObj(column) : BeforeRowChange());
}

// Focus, keys and mouse

/// An empty grid, or one left unread, looks for rows again whenever the user comes to it.
void CVlSubFile::GotFocus(Arrival arrival)
{
    becomeVlsubf();
    form().gridUsed();
    if (arrival != Arrival::ByCode && (rowCount() == 0 || unread_))
        VLRefreshSf();
}

bool CVlSubFile::LostFocus()
{
    return view_->finishEditing();
}

bool CVlSubFile::KeyPress(QKeyEvent& event)
{
    if (QWidget* editor = view_->cellEditor()) {
        if (view_->columns()[view_->currentColumn()].column->KeyPress(*editor, event))
            return true;
    }
    const bool isEnter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const bool isTab = event.keyCombination() == QKeyCombination(Qt::Key_Tab);
    if ((isEnter || isTab) && moveToNextCell(isEnter ? &Column::isEnterStop : &Column::isEditable))
        return true;
    if (isEnter)
        form().rowChosen();
    return isEnter;
}

/// Only where some cell can be edited. True when the key has been used up, also by a refusal.
bool CVlSubFile::moveToNextCell(bool (Column::*isStop)() const)
{
    const auto& shown = view_->columns();
    if (view_->currentRow() < 0 || std::ranges::none_of(columns_, &Column::isEditable))
        return false;

    const auto next = std::ranges::find_if(shown.begin() + view_->currentColumn() + 1, shown.end(), isStop,
                                           &GridView::ShownColumn::column);
    const int column = static_cast<int>(next - shown.begin());
    if (!mayMoveTo(view_->currentRow(), column))
        return true;
    if (next == shown.end())
        return passedLastCell();
    view_->goTo(view_->currentRow(), column);
    return true;
}

bool CVlSubFile::MouseDown(QWidget& target, QMouseEvent& event)
{
    if (&target == view_->viewport())
        return cellPressed(event);
    return Control::MouseDown(target, event);
}

bool CVlSubFile::cellPressed(const QMouseEvent& event)
{
    const QPoint place = event.position().toPoint();
    const bool isLeft = event.button() == Qt::LeftButton;
    if (event.type() == QEvent::MouseButtonDblClick) {
        if (isLeft && hasFocus() && !pressedRow_.empty())
            runOnPressedRow("DBLCLICK", [this] { form().rowChosen(); });
        return true;
    }

    const QModelIndex seen = view_->indexAt(place);
    pressedRow_ = seen.isValid() ? table_.at(seen.row()) : Values();
    const Column* column = seen.isValid() ? view_->columns()[seen.column()].column : nullptr;
    if (!form().focus().enter(*this, Arrival::ByMouse))
        return true;

    const QModelIndex cell = view_->indexAt(place);
    if (!cell.isValid() || !column)
        return true;
    const bool wasCurrent = cell == view_->currentIndex();
    if (!wasCurrent && !mayMoveTo(cell.row(), cell.column()))
        return true;
    view_->goTo(cell.row(), cell.column());
    if (isLeft && column->clicked_)
        runOnPressedRow("CLICK", column->clicked_);
    else if (column->isEditable() && (wasCurrent || !isLeft))
        view_->edit(cell);
    return true;
}

void CVlSubFile::runOnPressedRow(const QString& event, const Action& action)
{
    form().runEvent(event, [&] {
        attributes_ = pressedRow_;
        action();
        LoadVar();
    });
}

} // namespace crm
