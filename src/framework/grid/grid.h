#pragma once

#include "framework/grid/column.h"
#include "framework/grid/conditions.h"
#include "platform/database/local_table.h"
#include "shell/data/statement.h"

#include <cstdint>

namespace crm {

class GridView;
struct SheetExport;
struct TableFile;

struct GridOptions {
    QString statement; ///< The query's name.
    QString from;      ///< The query's tables with their joins. It selects the expressions of the grid's columns.
    QString orderBy;
    int height = 255;     ///< In pixels, to start with.
    bool loadAll = false; ///< Reads every row at once, and lets Esc cancel that.
    QString name;         ///< What a screen reader calls it; the screen's caption when empty.
};

/// A grid over a local table, into which it reads its query a page at a time as the user moves down.
class CVlSubFile : public Control, public Conditions {
public:
    CVlSubFile(ControlOwner* owner, GridOptions options);
    ~CVlSubFile() override;

    // Events.

    /// Runs before each reload.
    void beforeReload(Action action) { beforeReload_ = std::move(action); }
    /// Runs for each row read, with the columns holding its values. It may set them; false leaves the row out.
    void onLoad(std::function<bool()> event) { loadEvent_ = std::move(event); }
    /// Runs after each reload.
    void afterReload(Action action) { afterReload_ = std::move(action); }

    /// Reloads from the first row, which becomes current. What was shown stays in sight until the first page has come
    /// to replace it. A hidden grid reads nothing. False when the database refused the read or could not be reached:
    /// then the grid keeps the rows that it showed, the user has been told, and the grid is left unread.
    bool VLRefreshSf();
    /// Keeps the rows shown, which may no longer answer to the filters, until the next action that comes to read the
    /// grid: this one has been refused a read, of this grid or of one before it.
    void leaveUnread();
    /// The rows shown are not those of the last reload asked for.
    bool isUnread() const { return unread_; }
    /// Reloads and returns to the row that had this place.
    void VLRefreshKeep();
    /// Shows or clears the status message that says that the grid is empty.
    void NoDataMsg() const;

    /// Orders the rows loaded so far and those to come, and goes to the first. The query keeps its own order.
    void Sort(const Column& column, bool descending = false);
    /// Goes to the first row whose text begins like the pattern, loading as far as needed; or else to the first row.
    void goToFirstStartingWith(const Column& column, const QString& pattern);

    void DoFirst();
    void DoLast();

    /// Writes the rows loaded so far into a spreadsheet file, without showing it, and returns the file's full path.
    QString ToExcel(SheetExport target) const;

    int rowCount() const { return table_.size(); }
    const LocalTable& table() const { return table_; }
    const std::vector<Column*>& columns() const { return columns_; }

    void GotFocus(Arrival arrival) override;
    bool LostFocus() override;
    bool KeyPress(QKeyEvent& event) override;
    bool MouseDown(QWidget& target, QMouseEvent& event) override;

protected:
    static GridOptions loadingAll(GridOptions options)
    {
        options.loadAll = true;
        return options;
    }

    GridView& view() const { return *view_; }
    /// Validates the current row's shown columns before this one. After a refusal the current cell is the refused one.
    bool GridValidObj(int column);
    void replaceCurrentRow(Values row);

    /// The query has given its last row, with no failure on the way.
    virtual void AppendRow() {}
    /// The user is leaving the current row; false stays on it.
    virtual bool BeforeRowChange();
    virtual void AfterRowChange() {}
    /// Tab or Enter has left the row's last editable cell. True when the grid dealt with it.
    virtual bool passedLastCell() { return false; }
    virtual void cellEdited(Column&) { vl_lastvld1 = 0; }

    bool vl_allowclicksort = true;

private:
    friend class Column;

    int addColumn(Column& column);
    void setAttribute(int index, const Value& value);
    void LoadVar();

    /// Makes this the grid that an export takes when it names no table.
    void becomeVlsubf() const;
    TableFile exportedTable() const;

    void openQuery();
    enum class Into { End, Empty };
    /// Adds up to this many rows, and no more after one for which `isLast` holds. Into `Empty`, they replace the rows
    /// shown, unless the read fails.
    void LoadSf(int rows, const std::function<bool()>& isLast = {}, Into into = Into::End);
    bool LoadRec();
    /// Runs one of the loads below, as an action of the user's, unless the query has no rows left.
    void whileRowsRemain(void (CVlSubFile::*load)());
    void LoadGridRows();
    void loadPastEnd();
    void loadTowardsSight();
    void fillRoom();

    bool mayMoveTo(int row, int column);
    bool moveToNextCell(bool (Column::*isStop)() const);
    void headerClicked(int section);
    bool cellPressed(const QMouseEvent& event);
    void runOnPressedRow(const QString& event, const Action& action);

    GridOptions options_;
    LocalTable table_;
    std::vector<Column*> columns_;
    GridView* view_;
    Values attributes_; ///< The current row or, while loading, the row just read.
    Values pressedRow_; ///< As the user saw it: the click may have reloaded the list since.

    std::optional<Statement> query_;   ///< While it has rows left.
    std::optional<Values> parameters_; ///< Until its first fetch.
    bool loading_ = false;
    bool readFailed_ = false;        ///< The last load ended in a failure rather than at the query's last row.
    bool unread_ = false;            ///< Its last reload was refused, or given up after another's refusal.
    std::uint64_t leftUnreadIn_ = 0; ///< The user action in which that happened.
    int vl_lastvld1 = 0;             ///< How many columns of the current row count as validated.
    int vl_old_row = -1;             ///< The current row at the last row change; -1 for none.
    bool pageReadForMove_ = false;   ///< A key that moves down has read its page before the move.
    bool lastSortAscended_ = false;

    Action beforeReload_;
    std::function<bool()> loadEvent_;
    Action afterReload_;
};

} // namespace crm
