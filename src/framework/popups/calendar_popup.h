#pragma once

#include <QDate>
#include <QPoint>

#include <optional>

class QWidget;

namespace crm {

/// Lets the user pick a day in a calendar opened on `current` (today for the empty date); nothing when cancelled.
std::optional<QDate> pickDate(QWidget* under, QDate current);

/// The same at a point of the desktop: true when `date` took the picked day.
bool vlcalendar(QDate& date, int top, int left);
inline constexpr auto& vlcalend = vlcalendar;

} // namespace crm
