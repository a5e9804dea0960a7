#pragma once

namespace crm {

/// Marks the company as a client and commits. False after a failure, which the user has been told of.
bool pcambiarcliente(int company);

} // namespace crm
