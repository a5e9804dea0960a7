#pragma once

#include "support/other_user.h"

namespace crm {

/// Fills every table of the program with rows made up from the table script, on behalf of another user.
class TableFiller {
public:
    /// What a row holds besides its key.
    enum class Content { Sound, Nulls, Dangling, Overlong };

    /// The last key of the sound rows that others refer to.
    static constexpr int usualRows = 8;

    explicit TableFiller(OtherUser& other) : other_(other) {}

    /// Creates the tables again, so that they take NULL. For SQLite, which takes a text of any length too.
    void relaxTables();
    /// Leaves one row for each content in every table, with the keys 1, 2, ...
    void fill(const std::vector<Content>& rows);
    /// Gives a row the values of another, or deletes it. `table` is any number; it counts round the tables.
    void change(int table, int key, int likeKey);
    void remove(int table, int key);

    /// The columns that hold more than a database server would take, as "TABLE.Column".
    QStringList overfullColumns();

private:
    OtherUser& other_;
};

} // namespace crm
