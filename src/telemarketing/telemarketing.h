#pragma once

#include "framework/form/mode.h"

#include <QString>

// Working through the companies by telephone, and the contacts made with each.

namespace crm {

/// The companies to call, or their latest contacts in a state or for a product.
void wempresas();
/// One company's contacts.
void wdettelememp(int company, const QString& name);
/// Keeps one contact of a company. Unlike the other transactions it takes the key before the mode.
void ttelemarketing(int contact, Mode mode, int company);

} // namespace crm
