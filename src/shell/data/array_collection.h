#pragma once

#include <QHash>
#include <QString>

namespace crm {

/// Numbers by id. The empty id is always there, as the closing entry.
class ArrayCollection {
public:
    bool SET(const QString& id, double value)
    {
        values_.insert(id, value);
        return true;
    }

    /// -1 for an id that was never set.
    double GET(const QString& id) const { return values_.value(id, -1); }
    qsizetype vecsize() const { return values_.size(); }

private:
    QHash<QString, double> values_{{QString(), 0}};
};

} // namespace crm
