#pragma once

#include "platform/database/connection.h"

namespace crm {

/// Walks through a query's rows with nothing left open at the engine.
///
/// An ordered query first reads a small block, enough to show a list. When the reader goes past it, the query runs
/// again for a far larger one and goes on behind the last row already given that is still there.
class Cursor {
public:
    /// How far the reader expects to go. One who goes `Far` is spared the small block.
    enum class Reach { Near, Far };

    Cursor(Request query, Reach reach);

    /// Moves to the next row, at first to the first; false at the end. After a failure it can be called again.
    bool next(Connection& connection);
    const Values& row() const { return rows_[next_ - 1]; }
    /// The row, where possible without copying it; `row` is of no use until the next.
    Values takeRow();

private:
    void readBlock(Connection& connection);

    /// Its limit is the size of the next block.
    Request query_;
    Rows rows_;
    size_t next_ = 0;
    bool complete_ = false;
};

} // namespace crm
