/*
 * Lays filters over their columns, recomputing a filter's place on signals from the grid's header
 * and scroll bar. Places are the view's own, so band and grid need the same left edge. Focus works
 * in reverse: a filter entered while partly out of sight scrolls the grid, which moves the filter.
 */
#include "framework/grid/column_band.h"

#include "framework/grid/grid.h"
#include "framework/grid/grid_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>

namespace crm {

void ColumnBand::add(QWidget& filter, const Column& column)
{
    filter.setParent(this);
    setFixedHeight(std::max(minimumHeight(), filter.sizeHint().height()));

    const auto* view = static_cast<const GridView*>(column.grid().widget());
    // Sections count only the columns with a header, so the column needs one.
    const auto shown = std::ranges::find(view->columns(), &column, &GridView::ShownColumn::column);
    const int section = static_cast<int>(shown - view->columns().begin());
    const auto follow = [this, &filter, view, section] {
        constexpr int gap = 4;
        // With the viewport at 20, a column at 100 that is 80 wide gives 120 and 76.
        filter.setGeometry(view->viewport()->x() + view->columnViewportPosition(section), 0,
                           view->columnWidth(section) - gap, height());
    };
    connect(view->horizontalHeader(), &QHeaderView::sectionResized, &filter, follow);
    connect(view->horizontalHeader(), &QHeaderView::geometriesChanged, &filter, follow);
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, &filter, follow);
    connect(qApp, &QApplication::focusChanged, &filter, [this, &filter, view, section](QWidget*, QWidget* focused) {
        if (focused == &filter && !rect().contains(filter.geometry()))
            view->horizontalScrollBar()->setValue(view->horizontalHeader()->sectionPosition(section));
    });
}

} // namespace crm
