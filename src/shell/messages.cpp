#include "shell/messages.h"

#include "shell/globals.h"

#include <QMessageBox>

namespace crm {

void vl_errmw(const Value& message)
{
    QMessageBox::warning(nullptr, vl_mnu_tit, message.toText());
}

} // namespace crm
