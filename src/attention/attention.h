#pragma once

// The inquiry screen that shows everything recorded about the clients.

namespace crm {

void watncliente();

} // namespace crm
