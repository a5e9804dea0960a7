#pragma once

#include <QWidget>

namespace crm {

class Column;

/// A strip over a grid whose filters each keep the place and the width of their column.
class ColumnBand final : public QWidget {
public:
    void add(QWidget& filter, const Column& column);
};

} // namespace crm
