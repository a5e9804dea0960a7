#pragma once

#include <QString>

namespace crm {

/// Opens, in place of the main window, a launcher that shows the menu table `menuName`.DBM as a tree and runs its
/// programs. Closing it ends the application. False, after a message, when the table cannot be read.
bool vl_vmenu(const QString& menuName);

} // namespace crm
