#pragma once

#include "platform/value.h"

#include <functional>

namespace crm {

/// A table in memory with one order: that of arrival, until it is sorted.
///
/// A *record* numbers a row by arrival and never changes; a *position* is its place in the order. Both count from 0.
class LocalTable {
public:
    using SortKey = std::function<Value(const Values&)>;

    int size() const { return static_cast<int>(rows_.size()); }
    const Values& at(int position) const { return rows_[order_[position]]; }
    Values& at(int position) { return rows_[order_[position]]; }

    int recordAt(int position) const { return order_[position]; }
    int positionOf(int record) const;

    /// The new rows take their places in the order.
    void append(std::vector<Values> rows);
    void remove(int position);
    /// Removes every row and keeps the order.
    void clear();

    /// Orders the rows, and those that come later. Texts compare as in Spanish, whatever their case; rows with equal
    /// keys stay in order of arrival.
    void sort(SortKey key, bool descending);
    bool isSorted() const { return sortKey_ != nullptr; }

private:
    void orderFrom(int firstRecord);

    std::vector<Values> rows_;
    std::vector<int> order_;
    Values keys_;
    SortKey sortKey_;
    bool descending_ = false;
};

} // namespace crm
