/*
 * Looks up a paper code's upright size in points and converts the user's own size for codes
 * outside the table.
 */
#include "framework/reports/paper.h"

#include <map>

namespace crm {

QSize getPaperSize(int code, QSize userTwips)
{
    static const std::map<int, QSize> papers = {
        {vl_dmpaper_letter, {612, 792}}, {vl_dmpaper_legal, {612, 1008}}, {vl_dmpaper_executive, {522, 756}},
        {vl_dmpaper_a4, {595, 842}},     {vl_dmpaper_a5, {421, 595}},     {vl_dmpaper_b5, {515, 728}},
        {vl_dmpaper_env_9, {279, 639}},  {vl_dmpaper_env_10, {297, 684}}, {vl_dmpaper_env_dl, {312, 624}},
        {vl_dmpaper_env_c5, {459, 649}}, {vl_dmpaper_env_b5, {498, 708}}, {vl_dmpaper_env_monarch, {279, 540}},
    };
    if (const auto paper = papers.find(code); paper != papers.end())
        return paper->second;
    // 1440 / 72 makes 20 twips a point, so 12240 by 15840 twips give 612 by 792; the division
    // drops fractions of a point.
    constexpr int twipsPerPoint = vl_twips_inch / pointsPerInch;
    return {userTwips.width() / twipsPerPoint, userTwips.height() / twipsPerPoint};
}

} // namespace crm
