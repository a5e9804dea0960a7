#pragma once

namespace crm {

/// What a screen does with its record: insert, update, delete or only display it.
enum class Mode { INS, UPD, DLT, DSP };

} // namespace crm
