/*
 * Moves two indexes inward past the blanks, then copies what lies between.
 */
#include "OrvalinCore/Support/SpacesAndTabs.h"

QString trimmedSpacesAndTabs(QStringView text)
{
    const auto isSpaceOrTab = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isSpaceOrTab(text[start]))
        ++start;
    // For two blanks start is already 2, equal to end: the result is empty.
    while (end > start && isSpaceOrTab(text[end - 1]))
        --end;
    return text.sliced(start, end - start).toString();
}
