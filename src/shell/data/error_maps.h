#pragma once

#include "platform/database/database_error.h"
#include "shell/data/db_result.h"

namespace crm {

/// What a failure means.
struct ErrorClass {
    DbResult result = DbResult::Failed;
    bool endsProgram = true;

    bool operator==(const ErrorClass&) const = default;
};

/// Looks a failure up in its product's map. Whatever no map lists is fatal.
ErrorClass classify(const Diagnostic& failure);

/// Whether the connection is of no further use.
bool isConnectionLost(const Diagnostic& failure);

} // namespace crm
