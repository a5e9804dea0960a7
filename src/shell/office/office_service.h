#pragma once

#include "platform/documents/office_error.h"
#include "platform/documents/shared_service.h"

#include <functional>

namespace crm {

/// What the spreadsheet, word-processor and mail services share: each operation ends in a code, 0 for success.
class OfficeService {
public:
    /// Runs an operation and gives its code.
    int attempt(const std::function<void()>& operation);

    /// Changes one of the service's properties.
    template <class T>
    int set(T& property, const T& value)
    {
        return attempt([&] { property = value; });
    }

    /// Fails, for what only another product could do.
    int unsupported(const QString& what);

    /// The code of the last operation.
    int error() const { return static_cast<int>(error_); }

    /// Whether a failure is also shown to the user.
    bool displayMessages = false;

private:
    OfficeError error_ = OfficeError::None;
};

OfficeFailure unsupportedFailure(const QString& what);

} // namespace crm
