#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace crm {

/// An entry of a launcher's menu.
struct MenuNode {
    QString title;
    QString member; ///< The program that it runs, or the group that it opens.
    bool isMenu = false;
    std::vector<MenuNode> entries;
};

/// Reads a menu table, a CSV file with the columns `vl_gr_name`, `vl_gr_type`, `vl_title` and `vl_gr_mmbr`, and gives
/// its root, the row of the group "_MAIN". Nothing when the file, a column or that row is missing.
///
/// A group is filled under the first row that names it and no other, so a table that refers to itself still ends.
std::optional<MenuNode> readMenuTable(const QString& path);

} // namespace crm
