#include "framework/hosted/hosted_list.h"

#include "framework/grid/grid_view.h"

#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace crm {

CVlActiveXSf::CVlActiveXSf(ControlOwner* owner, GridOptions options, Host host)
    : CVlSubFile(owner, loadingAll(std::move(options))), host_(std::move(host))
{
    // The grid's own view stays, out of sight, to keep the current row.
    auto* holder = new QWidget;
    view().setParent(holder);
    view().hide();
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins({});
    layout->addWidget(host_.widget);
    host_.widget->setAccessibleName(view().accessibleName());
    holder->setFocusProxy(host_.widget);
    holder->setFocusPolicy(Qt::TabFocus);
    setWidget(holder, view().accessibleName(), {});
}

CVlActiveXSf::~CVlActiveXSf()
{
    showing_ = true;
    delete host_.widget;
}

void CVlActiveXSf::goTo(int row)
{
    if (!showing_ && row >= 0 && row < rowCount())
        view().goTo(row, 0);
}

void CVlActiveXSf::Sort(const Column& column, const Value& direction)
{
    CVlSubFile::Sort(column, direction == Value(1) || direction.toText().startsWith(u'D', Qt::CaseInsensitive));
    showRows();
}

void CVlActiveXSf::SaveGridPos()
{
    vl_savedpos = view().currentRow();
}

void CVlActiveXSf::AfterRowChange()
{
    const QScopedValueRollback showing(showing_, true);
    host_.showCurrent(view().currentRow());
}

void CVlActiveXSf::showRows()
{
    const QScopedValueRollback showing(showing_, true);
    host_.SetADO(table());
    AfterRowChange();
}

} // namespace crm
