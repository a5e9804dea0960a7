#pragma once

#include <QString>

namespace crm {

/// The application's title.
inline QString vl_mnu_tit = "CRM_Talvenor";

/// Language of the built-in texts: "spa", "por" or "ita"; anything else means English.
inline QString vl_msgl = "spa";

} // namespace crm
