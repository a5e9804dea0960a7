#pragma once

#include <QString>

namespace crm {

/// The application's title.
inline QString vl_mnu_tit = "CRM_Talvenor";

/// Language of the built-in texts: "spa", "por" or "ita"; anything else means English.
inline QString vl_msgl = "spa";

/// The user has cancelled the long run in progress. Every entry program clears it.
inline bool usercancel = false;

} // namespace crm
