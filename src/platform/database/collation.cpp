/*
 * Orders and matches text one UTF-16 unit at a time, without regard to case. Both functions fold
 * each character first; ordering then ranks letters by place and keeps accents for ties, while
 * matching walks text and pattern together and steps back to the last % on a mismatch.
 */
#include "platform/database/collation.h"

#include <QString>

#include <algorithm>

namespace crm {

namespace {

char16_t folded(QChar character)
{
    const char16_t code = character.unicode();
    if (code >= 0x80)
        return character.toCaseFolded().unicode();
    return code >= u'A' && code <= u'Z' ? code - u'A' + u'a' : code;
}

/// The place of a letter in the alphabet, whatever its accent. Places go in twos to leave room for "ñ".
int placeOf(char16_t letter)
{
    // "n" has place 220 and "o" 222, so "ñ" gets 221. It must be caught before the decomposition
    // below, which would make it an "n".
    if (letter == u'ñ')
        return 2 * u'n' + 1;
    if (letter >= 0x80 && QChar::decompositionTag(letter) == QChar::Canonical)
        return placeOf(QChar::decomposition(letter).front().unicode());
    return 2 * letter;
}

char16_t foldedAt(QStringView text, qsizetype index)
{
    return index < text.size() ? folded(text[index]) : u' ';
}

} // namespace

int compareText(QStringView left, QStringView right)
{
    // The first accent difference counts only if no letter differs later: "más" comes before
    // "mata", but after "mas".
    int byAccent = 0;
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const char16_t one = foldedAt(left, i);
        const char16_t other = foldedAt(right, i);
        if (one == other)
            continue;
        if (const int byLetter = placeOf(one) - placeOf(other))
            return byLetter;
        if (byAccent == 0)
            byAccent = one - other;
    }
    return byAccent;
}

bool matchesPattern(QStringView text, QStringView pattern)
{
    qsizetype inText = 0;
    qsizetype inPattern = 0;
    qsizetype afterWildcard = -1;
    // Where the text taken by the last % ends. With "%ab" on "aab", the "b" fails at index 1, so %
    // takes the first "a" and matching resumes there.
    qsizetype endOfRun = 0;
    while (inText < text.size()) {
        const bool more = inPattern < pattern.size();
        if (more && pattern[inPattern] == u'%') {
            afterWildcard = ++inPattern;
            endOfRun = inText;
        } else if (more && (pattern[inPattern] == u'_' || folded(pattern[inPattern]) == folded(text[inText]))) {
            ++inPattern;
            ++inText;
        } else if (afterWildcard >= 0) {
            // Let the last % take one more character.
            inPattern = afterWildcard;
            inText = ++endOfRun;
        } else {
            return false;
        }
    }
    return std::all_of(pattern.begin() + inPattern, pattern.end(), [](QChar rest) { return rest == u'%'; });
}

} // namespace crm
