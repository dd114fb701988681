#pragma once

#include <QString>

// The plain characters of an OpenDocument text's content part: one line per
// paragraph or heading (table cells and list items are paragraphs too), its
// spaces, tabs and line breaks kept; annotations, notes, tracked deletions and
// the titles of pictures dropped.
class OpenDocumentText {
public:
    // A run of spaces is written as one element with a count; larger counts
    // are cut to this, so a small file cannot ask for a huge text.
    static constexpr int longestSpaceRun = 1024;

    OpenDocumentText() = delete;

    static QString plainText(const QString& contentXml);
};
