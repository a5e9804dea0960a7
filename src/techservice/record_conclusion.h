#pragma once

#include "techservice/techservice.h"

#include <QDate>
#include <QString>

namespace crm {

/// How the technical service of a call ended.
struct Conclusion {
    QDate date;
    QString time;
    QString text;
    QString suggestion;
    bool concluded = false;
};

/// Writes the conclusion to every order of the call and, when the service is concluded, finishes them: all or nothing.
/// Esc, pressed while it waits for another user, offers to cancel. True when the orders were finished.
bool pcargarconlusion(ServiceCall call, const Conclusion& conclusion);

} // namespace crm
