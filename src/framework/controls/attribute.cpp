/*
 * Keeps a field's checks and follow-up actions in one list of rules, run in order by
 * passesRules(). A check shows its message and returns false; an action always returns true.
 */
#include "framework/controls/attribute.h"

#include "shell/messages.h"

#include <algorithm>

namespace crm {

void Attribute::refuseWhen(std::function<bool()> condition, const QString& message)
{
    addRule([condition = std::move(condition), message] {
        if (!condition())
            return true;
        vl_errmw(message);
        return false;
    });
}

void Attribute::require(const QString& message)
{
    refuseWhen([this] { return isEmpty(); }, message);
}

void Attribute::requireStorableDate(const QString& message)
{
    // An empty date passes, so a field that needs one also calls require().
    refuseWhen([this] { return !isEmpty() && date() < earliestDate; }, message);
}

void Attribute::whenValidated(std::function<void()> action)
{
    addRule([action = std::move(action)] {
        action();
        return true;
    });
}

bool Attribute::passesRules() const
{
    // Stops at the first failure, so one message appears and later actions do not run.
    return std::ranges::all_of(rules_, [](const Rule& rule) { return rule(); });
}

} // namespace crm
