#pragma once

#include <QString>

#include <limits>
#include <optional>
#include <vector>

// The paragraphs of a Word document's main part, with the heading level that
// its style or outline level gives it. Tabs and line breaks inside a paragraph
// are kept as characters; everything but text is dropped.
class DocxParagraphs {
public:
    struct Paragraph {
        std::optional<int> level;
        QString text;
    };

    // Stops once the paragraphs hold more than `longestText` characters; the
    // last one then ends part way.
    static std::vector<Paragraph> read(const QString& documentXml,
                                       qsizetype longestText = std::numeric_limits<qsizetype>::max());
};
