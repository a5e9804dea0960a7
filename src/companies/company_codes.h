#pragma once

#include "framework/controls/choice_field.h"

namespace crm {

/// The codes of `EmpConRes` and `EmpCliSN`.
ChoiceSource yesNoChoices();
/// The codes of `EmpEst`.
ChoiceSource companyStateChoices();

} // namespace crm
