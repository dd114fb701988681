#pragma once

#include <QString>

#include <limits>

// The plain characters of an OpenDocument text's content part: one line per
// paragraph or heading (table cells and list items are paragraphs too), its
// spaces, tabs and line breaks kept; annotations, notes, tracked deletions and
// the titles of pictures dropped.
class OpenDocumentText {
public:
    // A run of spaces is written as one element with a count; larger counts
    // are cut to this.
    static constexpr int longestSpaceRun = 1024;

    OpenDocumentText() = delete;

    // Stops once the text is longer than `longestText`, so that a small file
    // of many long space runs cannot ask for a huge text.
    static QString plainText(const QString& contentXml,
                             qsizetype longestText = std::numeric_limits<qsizetype>::max());
};
