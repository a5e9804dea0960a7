/*
 * Turns operations that report trouble by throwing `OfficeFailure` into a stored and returned
 * code. `unsupported` throws inside `attempt` too, so its failures are recorded and, if wanted,
 * shown the same way.
 */
#include "shell/office/office_service.h"

#include "shell/messages.h"

namespace crm {

// Any other exception passes through and leaves the previous code in place.
int OfficeService::attempt(const std::function<void()>& operation)
{
    try {
        operation();
        error_ = OfficeError::None;
    } catch (const OfficeFailure& failure) {
        if (displayMessages)
            vl_errmw(failure.what());
        error_ = failure.code();
    }
    return error();
}

int OfficeService::unsupported(const QString& what)
{
    return attempt([&] { throw unsupportedFailure(what); });
}

OfficeFailure unsupportedFailure(const QString& what)
{
    return {OfficeError::Unsupported, "This system does not support " + what};
}

} // namespace crm
