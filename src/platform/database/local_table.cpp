/*
 * Rows stay in rows_ in order of arrival, and order_ lists their indexes in the order shown, so
 * sorting moves no row. Changes to the rows, the key or the direction go through orderFrom, which
 * renews order_ and, in a sorted table, the keys in keys_.
 */
#include "platform/database/local_table.h"

#include "platform/database/collation.h"

#include <algorithm>
#include <numeric>

namespace crm {

namespace {

bool isLower(const Value& left, const Value& right)
{
    switch (left.type()) {
    case Value::Type::Integer:
        return left.toInteger() < right.toInteger();
    case Value::Type::Amount:
        return left.toMoney() < right.toMoney();
    case Value::Type::Date:
        return left.toDate() < right.toDate();
    default:
        return compareText(left.toText(), right.toText()) < 0;
    }
}

} // namespace

int LocalTable::positionOf(int record) const
{
    return isSorted() ? static_cast<int>(std::ranges::find(order_, record) - order_.begin()) : record;
}

void LocalTable::append(std::vector<Values> rows)
{
    const int firstRecord = size();
    rows_.insert(rows_.end(), std::move_iterator(rows.begin()), std::move_iterator(rows.end()));
    orderFrom(firstRecord);
}

void LocalTable::remove(int position)
{
    // The rows behind the erased one move up by one, so their indexes in order_ and keys_ no
    // longer fit and are rebuilt from 0.
    rows_.erase(rows_.begin() + order_[position]);
    orderFrom(0);
}

void LocalTable::clear()
{
    rows_.clear();
    orderFrom(0);
}

void LocalTable::sort(SortKey key, bool descending)
{
    sortKey_ = std::move(key);
    descending_ = descending;
    orderFrom(0);
}

/// Places the records from this one on among the earlier ones, which are in order already.
void LocalTable::orderFrom(int firstRecord)
{
    order_.resize(rows_.size());
    const auto newcomers = order_.begin() + firstRecord;
    std::iota(newcomers, order_.end(), firstRecord);
    if (!isSorted())
        return;

    keys_.resize(firstRecord);
    std::transform(rows_.begin() + firstRecord, rows_.end(), std::back_inserter(keys_), sortKey_);
    const auto comesFirst = [this](int left, int right) {
        // Descending swaps the operands instead of negating the result, so equal keys still count
        // as equal and stay in order of arrival.
        return descending_ ? isLower(keys_[right], keys_[left]) : isLower(keys_[left], keys_[right]);
    };
    std::stable_sort(newcomers, order_.end(), comesFirst);
    // Both parts are sorted by now: with keys 5, 9 in place and 7, 1 added, the newcomers become
    // 1, 7 and the merge gives 1, 5, 7, 9.
    std::inplace_merge(order_.begin(), newcomers, order_.end(), comesFirst);
}

} // namespace crm
