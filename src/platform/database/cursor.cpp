#include "platform/database/cursor.h"

#include "platform/database/dialect.h"

#include <QHash>

#include <unordered_set>

namespace crm {

namespace {

constexpr int firstBlock = 64;
/// A little more than the most that a list shows.
constexpr int secondBlock = 10'100;

struct RowHash {
    size_t operator()(const Values& row) const
    {
        size_t hash = 0;
        for (const Value& value : row)
            hash = qHashMulti(hash, value.toText());
        return hash;
    }
};

/// How many rows of `fresh` lie behind a reader who has been given `given`.
size_t alreadyPassed(const Rows& given, const Rows& fresh)
{
    std::unordered_multiset<Values, RowHash> wanted(given.begin(), given.end());
    size_t passed = 0;
    for (size_t i = 0; i < fresh.size() && !wanted.empty(); ++i) {
        if (const auto found = wanted.find(fresh[i]); found != wanted.end()) {
            wanted.erase(found);
            passed = i + 1;
        }
    }
    return passed;
}

} // namespace

Cursor::Cursor(Request query, Reach reach) : query_(std::move(query))
{
    // Without an order, a second run need not start with the same rows.
    query_.limit = !isOrdered(query_.sql) ? 0 : reach == Reach::Near ? firstBlock : secondBlock;
}

bool Cursor::next(Connection& connection)
{
    while (next_ == rows_.size()) {
        if (complete_)
            return false;
        readBlock(connection);
    }
    ++next_;
    return true;
}

Values Cursor::takeRow()
{
    if (complete_)
        return std::move(rows_[next_ - 1]);
    return row(); // The next block is matched against every row of this one.
}

void Cursor::readBlock(Connection& connection)
{
    Rows fresh = connection.run(query_);
    complete_ = query_.limit == 0 || std::ssize(fresh) < query_.limit;
    query_.limit = query_.limit == firstBlock ? secondBlock : 0;
    next_ = alreadyPassed(rows_, fresh);
    rows_ = std::move(fresh);
}

} // namespace crm
