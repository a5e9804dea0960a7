#pragma once

#include "platform/database/local_table.h"

#include <QTableView>

namespace crm {

class Column;

/// The table view of a grid, with the model that shows its local table. It knows nothing of queries or screens.
class GridView final : public QTableView {
public:
    struct ShownColumn {
        Column* column;
        int index; ///< In the table's rows.
    };

    GridView(LocalTable& table, int height);

    void addColumn(ShownColumn column);
    const std::vector<ShownColumn>& columns() const { return columns_; }

    // Changes of the table go through the view, which has to know of them beforehand.

    void appendRows(std::vector<Values> rows);
    void removeRow(int position);
    void clearRows();
    void rowsChanged();

    /// -1 when there is no row.
    int currentRow() const { return currentIndex().row(); }
    int currentColumn() const { return std::max(0, currentIndex().column()); }
    /// Makes a cell current without asking `mayMoveTo`.
    void goTo(int row, int column);
    /// How many rows fit in sight, a partly visible one included.
    int SfLines() const;

    /// The editor of the cell being edited, if any.
    QWidget* cellEditor() const { return indexWidget(currentIndex()); }
    /// Ends the editing of a cell; false, after a message, while its text is no value.
    bool finishEditing();

    /// Asked before the user moves to another cell.
    std::function<bool(int row, int column)> mayMoveTo;
    std::function<void()> currentRowChanged;
    /// A key would move the current row down, but it is the last one. Rows that come now count for the move.
    std::function<void()> movingPastEnd;
    /// The user has scrolled down, or tried to beyond the last row, or let the slider go where it was pressed; the
    /// scroll bar shows where the grid is now.
    std::function<void()> scrolledDown;
    /// The grid has room for a different number of rows.
    std::function<void()> roomChanged;

    QSize sizeHint() const override;

private:
    class Model;
    class Delegate;

    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& cell, const QEvent* event) const override;
    void scrollActionTriggered(int action);
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void keyboardSearch(const QString&) override {}
    void resizeEvent(QResizeEvent* event) override;
    int roomForRows() const;
    void setUpHeaders();
    void shareOutSpareWidth();

    LocalTable& table_;
    Model* model_;
    std::vector<ShownColumn> columns_;
    std::vector<int> widths_; ///< As given or as the user has set them, without the spare width.
    int height_;
    bool sharingOut_ = false;
    bool draggedDown_ = false; ///< The slider held has gone down.
};

} // namespace crm
