#pragma once

#include <map>

namespace crm {

/// The levels of a screen, such as a header record and its lines. Most screens have one.
class LevelTree {
public:
    void addSublevel(int upper, int sublevel) { uppers_[sublevel] = upper; }

    /// The level above this one, 0 for none.
    int LvlSup(int level) const
    {
        const auto found = uppers_.find(level);
        return found == uppers_.end() ? 0 : found->second;
    }

    /// Whether `wanted` is this level or lies anywhere below it.
    bool InBranch(int level, int wanted) const
    {
        while (wanted != 0 && wanted != level)
            wanted = LvlSup(wanted);
        return wanted == level;
    }

private:
    std::map<int, int> uppers_;
};

} // namespace crm
