#pragma once

#include <QSize>

namespace crm {

inline constexpr int pointsPerInch = 72;
inline constexpr int vl_twips_inch = 1440;

/// Paper-size codes, as Windows numbers them.
enum PaperCode {
    vl_dmpaper_letter = 1,
    vl_dmpaper_legal = 5,
    vl_dmpaper_executive = 7,
    vl_dmpaper_a4 = 9,
    vl_dmpaper_a5 = 11,
    vl_dmpaper_b5 = 13,
    vl_dmpaper_env_9 = 19,
    vl_dmpaper_env_10 = 20,
    vl_dmpaper_env_dl = 27,
    vl_dmpaper_env_c5 = 28,
    vl_dmpaper_env_b5 = 34,
    vl_dmpaper_env_monarch = 37,
    vl_dmpaper_user = 256,
};

/// A paper's size in points. A code that names no paper means the user's size, given in twips.
QSize getPaperSize(int code, QSize userTwips);

} // namespace crm
