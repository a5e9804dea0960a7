#pragma once

namespace crm {

/// Opens the main window, which holds the main menu. Closing it ends the application.
void showMainWindow();

} // namespace crm
