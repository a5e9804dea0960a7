#include "framework/transaction/transaction.h"
#include "shell/data/server_clock.h"
#include "staff/staff.h"
#include "users/users.h"

namespace crm {

namespace {

/// Keeps one alarm: the user it is for, and the day on which it was recorded.
class CT13 final : public Transaction {
public:
    CT13() : Transaction({.object = 13, .caption = "Alarma", .table = "ALARMA", .level = 12})
    {
        mustExistInAll(a81usuid, userLookups());
    }

private:
    void recordStarted() override { a85alarmfe.set(vlsvr("Date")); }

    IdentityKey a129alarmi{this, "AlarmId"};
    CVlComboBox a81usuid{this, "UsuId", {.label = "Usuario"}, staffChoices()};
    DateField a85alarmfe{this, "AlarmFec", {.label = "Fecha", .enabled = false}};
};

} // namespace

void talarma(Mode mode, int alarm)
{
    CT13().run(mode, alarm);
}

} // namespace crm
