#pragma once

#include "support/other_user.h"
#include "support/scratch_database.h"

namespace crm {

/// Keys are 16-bit, so no table can be much larger.
constexpr int large = 32'000;
constexpr int small = 100;

/// How many rows the tables have.
struct Sizes {
    int catalogs = small;
    int companies = small;
    /// Contacts, calls, orders, installations, contracts and quotes.
    int records = small;
};

/// A throwaway database of invented rows, whose references all hold.
class SampleDatabase {
public:
    SampleDatabase(Engine engine, Sizes sizes);
    ~SampleDatabase();

    const ConnectionOptions& options() const { return database_.options(); }
    /// Makes it the one that the program works on.
    void use() const;

    OtherUser other;

private:
    ScratchDatabase database_;
};

} // namespace crm
