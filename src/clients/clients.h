#pragma once

// The companies that are clients.

namespace crm {

void wtrabajarconcliente();

} // namespace crm
