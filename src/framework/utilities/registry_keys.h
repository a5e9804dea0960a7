#pragma once

#include "platform/registry/registry.h"

#include <optional>

// Registry values by path: a root such as HKEY_CURRENT_USER, sub-keys and the value's name, joined by backslashes.

namespace crm {

/// The parts of a path. One without a known root or a value name is reported in a message box and gives nothing.
std::optional<RegistryPath> SplitKey(const QString& keyPath);

/// The stored text; empty when there is none.
QString ReadRegKey(const QString& keyPath);
/// 1 when the text was stored, else 0.
int WriteRegKey(const QString& keyPath, const QString& value);

/// `ReadRegKey` and `WriteRegKey` for texts whose trailing blanks do not count.
QString VlGetReg(const QString& keyPath);
int VlSetReg(const QString& keyPath, const QString& value);

/// The text up to its first NUL character or, when it has none, without its trailing blanks.
QString VlTrimEOS(const QString& text);

} // namespace crm
