// A clerk in a process of their own, who confirms one change after another through the real screens.
//
//     busy_clerk count|contact TIMES FILE [DRIVER CONNECTION]
//
// Says "ready" with the first change typed in and waits for a line. Then says "confirmed" after each change that went
// through, or else the message that refused it, and tries again.

#include "catalogs/geography/geography.h"
#include "shell/settings.h"
#include "support/screens/user.h"
#include "telemarketing/telemarketing.h"

#include <QApplication>

#include <iostream>

namespace crm {

namespace {

/// Adds one to the number that sector 1 or 2 has for a description.
void typeNextNumber(User& user, int turn)
{
    user.open([turn] { trubro(Mode::UPD, 1 + turn % 2); });
    user.fill("Descripcion", QString::number(user.shown("Descripcion").toInt() + 1));
}

/// A contact of company 1, with this process's id for a comment.
void typeContact(User& user, int)
{
    user.open([] { ttelemarketing(0, Mode::INS, 1); });
    user.fill("Comentario", QString::number(QCoreApplication::applicationPid()));
}

void work(void (*typeChange)(User&, int), int times)
{
    User user;
    typeChange(user, 0);
    std::cout << "ready" << std::endl;
    std::cin.get();

    for (int confirmed = 0; confirmed < times; typeChange(user, confirmed)) {
        user.click("Confirmar");
        if (const QString message = user.dismiss(); message == User::nothing) {
            std::cout << "confirmed" << std::endl;
            ++confirmed;
        } else {
            std::cout << message.simplified().toStdString() << std::endl;
            user.press("Esc");
        }
    }
}

} // namespace

} // namespace crm

int main(int argc, char** argv)
{
    using namespace crm;
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    using enum ConnectionOptions::Engine;
    settings().database = {.engine = arguments.value(3).isEmpty() ? Odbc : Sqlite,
                           .file = arguments.value(3),
                           .driver = arguments.value(4),
                           .connectionData = arguments.value(5)};
    work(arguments.value(1) == "count" ? typeNextNumber : typeContact, arguments.value(2).toInt());
}
