#pragma once

#include "shell/locations/location.h"

namespace crm {

/// The locations that an XML file defines: none when it is missing, and those read so far when it is damaged.
///
///     <VLLocations>
///       <VLLocation name="Billing">
///         <Common>
///           <Host>billing.example</Host>
///           <Authentication><AuthenticationUser>crm</AuthenticationUser></Authentication>
///         </Common>
///       </VLLocation>
///     </VLLocations>
///
/// A file that declares entities is not read: they could name other files or grow without bound.
VLCollection initLocations(const QString& fileName);

} // namespace crm
