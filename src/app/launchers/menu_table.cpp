/*
 * Reads the rows of a menu from a table file and links them into a tree. groupsOf() gathers the
 * rows by group, and AddItem1() starts at "_MAIN" and takes each entry's member as the name of the
 * group below it. A file that cannot be read, lacks a column or has nothing in "_MAIN" gives no
 * menu.
 */
#include "app/launchers/menu_table.h"

#include "platform/table_file.h"
#include "shell/globals.h"
#include "shell/language.h"

#include <map>

namespace crm {

namespace {

/// The entries of each group that has yet to be placed in the tree, by the group's name in capitals.
using Groups = std::map<QString, std::vector<MenuNode>>;

constexpr Translations mainMenu{"Menu Principal", "Menu Principal", "Menu principale", "MENU MANAGER"};

Groups groupsOf(const TableFile& table)
{
    const auto group = table.indexOf("vl_gr_name");
    const auto kind = table.indexOf("vl_gr_type");
    const auto title = table.indexOf("vl_title");
    const auto member = table.indexOf("vl_gr_mmbr");
    if (!group || !kind || !title || !member)
        return {};

    Groups groups;
    for (const Values& row : table.rows) {
        const auto text = [&row](std::size_t column) { return row[column].toText().trimmed(); };
        MenuNode node{.title = text(*title), .member = text(*member), .isMenu = text(*kind) == "MN"};
        // Only the built-in English title is replaced by that of the language in `vl_msgl`; a
        // title of the table's own stays.
        if (node.isMenu && node.title == mainMenu.english)
            node.title = mainMenu.in(vl_msgl);
        // Entries keep the order of their rows.
        groups[text(*group).toUpper()].push_back(std::move(node));
    }
    return groups;
}

std::vector<MenuNode> AddItem1(const QString& group, Groups& groups)
{
    // Taking the entries out leaves the group empty. A group that contains itself, directly or
    // further down, therefore ends the recursion, and one that two entries name goes to whichever
    // is reached first.
    std::vector<MenuNode> entries = std::exchange(groups[group.toUpper()], {});
    for (MenuNode& entry : entries)
        entry.entries = AddItem1(entry.member, groups);
    return entries;
}

} // namespace

std::optional<MenuNode> readMenuTable(const QString& path)
{
    Groups groups = groupsOf(readTableFile(path).value_or(TableFile()));
    std::vector<MenuNode> roots = AddItem1("_MAIN", groups);
    // The first entry of "_MAIN" is the whole menu; others beside it are dropped.
    return roots.empty() ? std::nullopt : std::optional(std::move(roots.front()));
}

} // namespace crm
