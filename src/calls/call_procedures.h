#pragma once

#include "calls/calls.h"
#include "companies/companies.h"

namespace crm {

/// Sets the state of a call and commits, or tells the user why it could not.
void pcamestllam(int call, CallState state);

/// The name and the contact of a company; blanks when none has this key.
Company pdevolvernom(int company);

} // namespace crm
