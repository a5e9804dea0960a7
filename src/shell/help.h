#pragma once

// "APPHLP.CHM" in the current folder, opened in the configured viewer. The status toolbar says when either is missing.

namespace crm {

void showHelp(int topic);
void showHelpContents();

} // namespace crm
