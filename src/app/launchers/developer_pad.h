#pragma once

#include <QString>

namespace crm {

/// The names, among `programs()`, of the developer's tools. They are not part of the system.
inline QString vlcmp = "vlcmp";
inline QString vlexp = "vlexp";
inline QString vlddesv = "vlddesv";

inline bool vlgointerpreter = false;

/// Puts the developer pad into the menu bar, where it stays until its own "Default Menu" is chosen, and turns the
/// built-in texts to English. The kind "windows" also offers the DDE server.
void vlfxutil(const QString& kind);

/// 1 while `vlgointerpreter` is set; otherwise the developer pad's position in the menu bar, or 0 without it.
int UseInterpreter();

} // namespace crm
