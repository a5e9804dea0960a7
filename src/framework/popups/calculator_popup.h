#pragma once

#include <optional>

class QWidget;

namespace crm {

/// Lets the user work out a number on a calculator that starts at `current`; nothing when cancelled.
std::optional<double> calculate(QWidget* under, double current);

/// The same in the middle of the frame: true when `value` took the result.
bool vlcalc(double& value);
inline constexpr auto& vlcalculate = vlcalc;

} // namespace crm
