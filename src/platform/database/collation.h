#pragma once

#include <QStringView>

namespace crm {

/// Spanish order, negative when `left` comes first. Case and trailing blanks do not count, accents only break ties,
/// and "ñ" is a letter of its own after "n".
int compareText(QStringView left, QStringView right);

/// Whether the text matches a pattern in which % stands for any run of characters and _ for one. Case does not count.
bool matchesPattern(QStringView text, QStringView pattern);

} // namespace crm
