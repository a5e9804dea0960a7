#pragma once

namespace crm {

/// Empties the status message after a report. When the report was all that ran, the application ends as soon as the
/// event in hand has returned.
void ReleaseReport();

} // namespace crm
