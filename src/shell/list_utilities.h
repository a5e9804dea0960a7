#pragma once

#include "platform/value.h"

// Small routines for naming, searching and sorting a list's local table.

namespace crm {

/// A table name that differs at every call: "VL" and six letters or digits.
QString vl_sfnm();

/// Whether the text matches a pattern in which % stands for any run of characters and _ for one. Case counts.
/// The pattern's last character also matches repeats of itself.
bool vl_cslke(QStringView text, QStringView pattern);

/// A key whose ascending order is the descending order of the texts. Codes above 254 all sort first.
QString vldesc(QString text);

/// The same for a date or a date-time: the days left until the year 9999. Any other value comes back unchanged.
Value vlddesc(const Value& value);

} // namespace crm
