#pragma once

#include "framework/form/control.h"

#include <map>

namespace crm {

/// What the launchers can run, by name in lower case. It starts with the entry programs of the main menu.
std::map<QString, Action>& programs();

/// Runs a program by its name, whatever the case. False, after a message, when there is none of that name.
bool runProgram(const QString& name);

} // namespace crm
