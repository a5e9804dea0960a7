#include "framework/grid/grid_view.h"

#include "framework/controls/masked_edit.h"
#include "framework/grid/column.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

#include <numeric>

namespace crm {

class GridView::Model final : public QAbstractTableModel {
public:
    explicit Model(GridView& view) : QAbstractTableModel(&view), view_(view) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : view_.table_.size(); }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(view_.columns_.size());
    }

    QVariant data(const QModelIndex& cell, int role) const override
    {
        if (!cell.isValid())
            return {};
        const auto [column, index] = view_.columns_[cell.column()];
        if (role == Qt::DisplayRole)
            return column->display(view_.table_.at(cell.row())[index]);
        if (role == Qt::CheckStateRole) {
            const auto tick = column->tick(view_.table_.at(cell.row())[index]);
            return tick ? QVariant(int{*tick}) : QVariant();
        }
        return role == Qt::TextAlignmentRole ? alignmentOf(*column) : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Vertical || section >= columnCount())
            return {};
        const Column& column = *view_.columns_[section].column;
        if (role == Qt::DisplayRole)
            return column.options().header;
        return role == Qt::TextAlignmentRole ? alignmentOf(column) : QVariant();
    }

    Qt::ItemFlags flags(const QModelIndex& cell) const override
    {
        const bool editable = cell.isValid() && view_.columns_[cell.column()].column->isEditable();
        return QAbstractTableModel::flags(cell).setFlag(Qt::ItemIsEditable, editable);
    }

private:
    friend class GridView;

    static QVariant alignmentOf(const Column& column)
    {
        return (Qt::AlignVCenter | (column.isRightAligned() ? Qt::AlignRight : Qt::AlignLeft)).toInt();
    }

    GridView& view_;
};

/// A cell's editor belongs to its column and writes each change through at once, so nothing is copied in or out.
class GridView::Delegate final : public QStyledItemDelegate {
public:
    explicit Delegate(GridView& view) : QStyledItemDelegate(&view), view_(view) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& cell) const override
    {
        return view_.columns_[cell.column()].column->createEditor(parent);
    }
    /// An editor that is taller than its row stays in sight.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& cell, const QModelIndex&) const override
    {
        editor->setGeometry(cell.rect);
        if (editor->height() > cell.rect.height())
            editor->move(editor->x(),
                         std::max(0, std::min(editor->y(), view_.viewport()->height() - editor->height())));
    }
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

private:
    /// The screen handles an editor's keys and focus.
    bool eventFilter(QObject*, QEvent*) override { return false; }

    GridView& view_;
};

GridView::GridView(LocalTable& table, int height) : table_(table), model_(new Model(*this)), height_(height)
{
    setFont(QFont(font().family(), 9));
    setModel(model_);
    setItemDelegate(new Delegate(*this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(AnyKeyPressed);
    setAlternatingRowColors(true);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerItem);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWidth(2);

    setUpHeaders();
    // Only the user's own scrolling counts: the grid also scrolls when rows come or go, or a row is made current.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &GridView::scrollActionTriggered);
    // A drag at the bottom goes nowhere, nor does a press on the slider, and either may be all there is to tell: rows
    // that went in above keep the slider near the foot of its track, where a click meant for the track lands on it.
    // Whether a page is due is for the grid to say.
    connect(verticalScrollBar(), &QScrollBar::sliderPressed, this, [this] { draggedDown_ = false; });
    connect(verticalScrollBar(), &QScrollBar::sliderReleased, this, [this] {
        if (!draggedDown_)
            QTimer::singleShot(0, this, [this] { scrolledDown(); });
    });
}

/// Whatever a key did, and also when it could not move, the current row ends in sight: the user may have scrolled it
/// away, or rows read for the key may have gone in above it.
void GridView::keyPressEvent(QKeyEvent* event)
{
    QTableView::keyPressEvent(event);
    const bool movesRows = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                           event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    if (movesRows && currentIndex().isValid())
        scrollTo(currentIndex());
}

/// The wheel, the scroll bar's arrows and its page areas, and a drag of its slider.
void GridView::scrollActionTriggered(int action)
{
    const QScrollBar& bar = *verticalScrollBar();
    // The slider has its new place but the grid is not there yet. A turn down at the bottom goes nowhere, and counts.
    const int to = bar.sliderPosition();
    const bool down = to > bar.value() ||
                      (to == bar.maximum() && action != QAbstractSlider::SliderToMinimum &&
                       action != QAbstractSlider::SliderSingleStepSub && action != QAbstractSlider::SliderPageStepSub);
    draggedDown_ = draggedDown_ || down;
    if (down)
        QTimer::singleShot(0, this, [this] { scrolledDown(); });
}

void GridView::setUpHeaders()
{
    setCornerButtonEnabled(false);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setFont(font());
        header->setHighlightSections(false);
        // A press on a header must not move to another cell behind the validation's back.
        disconnect(header, SIGNAL(sectionPressed(int)), this, nullptr);
        disconnect(header, SIGNAL(sectionEntered(int)), this, nullptr);
        disconnect(header, SIGNAL(sectionHandleDoubleClicked(int)), this, SLOT(resizeRowToContents(int)));
    }
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int width) {
        if (!sharingOut_)
            widths_[section] = width;
    });

    // The rows' header is a bare strip. Dragging a row's edge in it sets the height of all.
    constexpr int stripWidth = 9;
    verticalHeader()->setFixedWidth(stripWidth);
    verticalHeader()->setMinimumSectionSize(fontMetrics().height());
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 7);
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int, int, int height) {
        verticalHeader()->setDefaultSectionSize(height);
        roomChanged();
    });
}

void GridView::addColumn(ShownColumn column)
{
    constexpr int margins = 10;
    const int section = model_->columnCount();
    model_->beginInsertColumns({}, section, section);
    columns_.push_back(column);
    const ColumnOptions& options = column.column->options();
    // A number or a date must be whole to mean anything; a text may end in an ellipsis.
    const Mask& mask = column.column->mask();
    const int valueWidth =
        mask.type() == Value::Type::Text ? 0 : (mask.width() + 1) * fontMetrics().horizontalAdvance('0');
    widths_.push_back(std::max({options.width, fontMetrics().horizontalAdvance(options.header), valueWidth}) + margins);
    model_->endInsertColumns();
    setColumnWidth(section, widths_.back());
}

void GridView::appendRows(std::vector<Values> rows)
{
    if (rows.empty())
        return;
    const int size = table_.size();
    std::vector<int> records;
    for (int position = 0; table_.isSorted() && position < size; ++position)
        records.push_back(table_.recordAt(position));

    model_->beginInsertRows({}, size, size + static_cast<int>(rows.size()) - 1);
    table_.append(std::move(rows));
    model_->endInsertRows();
    if (!table_.isSorted())
        return;

    // The new rows have taken their places among the others. The current cell and the selection stay on their records,
    // also while the view is moving to a cell, and the first row in sight stays there.
    const int top = verticalScrollBar()->value();
    const int topRecord = top < size ? records[top] : -1;
    const bool currentInSight = currentIndex().isValid() && viewport()->rect().intersects(visualRect(currentIndex()));
    Q_EMIT model_->layoutAboutToBeChanged();
    const QModelIndexList before = model_->persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& cell : before) {
        const int record = cell.row() < size ? records[cell.row()] : cell.row();
        after.append(model_->index(table_.positionOf(record), cell.column()));
    }
    model_->changePersistentIndexList(before, after);
    Q_EMIT model_->layoutChanged();
    if (topRecord >= 0) {
        updateGeometries(); // The scroll bar has yet to hear of the rows added.
        verticalScrollBar()->setValue(table_.positionOf(topRecord));
        if (currentInSight)
            scrollTo(currentIndex());
    }
}

void GridView::removeRow(int position)
{
    model_->beginRemoveRows({}, position, position);
    table_.remove(position);
    model_->endRemoveRows();
}

void GridView::clearRows()
{
    if (table_.size() == 0)
        return;
    setCurrentIndex({});
    model_->beginRemoveRows({}, 0, table_.size() - 1);
    table_.clear();
    model_->endRemoveRows();
}

void GridView::rowsChanged()
{
    viewport()->update();
}

void GridView::goTo(int row, int column)
{
    setCurrentIndex(model_->index(row, column));
    if (isVisible()) {
        updateGeometries();       // The scroll bar has yet to hear of rows just added.
        scrollTo(currentIndex()); // Rows loaded on the way into a sorted table may have moved it.
    }
}

int GridView::SfLines() const
{
    return std::max(roomForRows(), 0) / verticalHeader()->defaultSectionSize() + 1;
}

/// The height of the rows' area: as it is in sight or, on a page not on top, as it will be there.
int GridView::roomForRows() const
{
    if (isVisible())
        return viewport()->height();
    // A hidden view has yet to place its viewport. Until it is laid out, it has the height it was given.
    const int height = testAttribute(Qt::WA_Resized) ? this->height() : height_;
    const int width = testAttribute(Qt::WA_Resized) ? this->width() : sizeHint().width();
    const int borders = 2 * frameWidth();
    const int rowsWidth = width - borders - verticalHeader()->width() - verticalScrollBar()->sizeHint().width();
    const bool scrollsAcross = std::accumulate(widths_.begin(), widths_.end(), 0) > rowsWidth;
    return height - borders - horizontalHeader()->sizeHint().height() -
           (scrollsAcross ? horizontalScrollBar()->sizeHint().height() : 0);
}

bool GridView::finishEditing()
{
    QWidget* editor = cellEditor();
    if (auto* masked = dynamic_cast<MaskedEdit*>(editor); masked && !masked->acceptEntry())
        return false;
    if (editor)
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    QModelIndex target = QTableView::moveCursor(action, modifiers);
    if ((action == MoveDown || action == MovePageDown) && target.isValid() && target == currentIndex()) {
        movingPastEnd();
        target = QTableView::moveCursor(action, modifiers);
    }
    const bool moves = target.isValid() && currentIndex().isValid() && target != currentIndex();
    return !moves || mayMoveTo(target.row(), target.column()) ? target : currentIndex();
}

/// The current row is always the one marked, whatever the keys or clicks that would mark another or none.
QItemSelectionModel::SelectionFlags GridView::selectionCommand(const QModelIndex&, const QEvent*) const
{
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (current.row() != previous.row())
        currentRowChanged();
}

QSize GridView::sizeHint() const
{
    const int trimmings = verticalHeader()->width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    return {std::accumulate(widths_.begin(), widths_.end(), trimmings), height_};
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    shareOutSpareWidth();
    roomChanged();
}

/// The text columns grow with the window.
void GridView::shareOutSpareWidth()
{
    const auto grows = [this](std::size_t section) {
        return columns_[section].column->type() == Value::Type::Text || section + 1 == columns_.size();
    };
    int spare = std::max(0, viewport()->width() - std::accumulate(widths_.begin(), widths_.end(), 0));
    int growing = 0;
    for (std::size_t section = 0; section < widths_.size(); ++section)
        growing += grows(section) ? widths_[section] : 0;

    const QScopedValueRollback sharing(sharingOut_, true);
    for (std::size_t section = 0; section < widths_.size(); ++section) {
        int share = 0;
        if (grows(section)) {
            share = spare * widths_[section] / growing;
            spare -= share;
            growing -= widths_[section];
        }
        setColumnWidth(static_cast<int>(section), widths_[section] + share);
    }
}

} // namespace crm
