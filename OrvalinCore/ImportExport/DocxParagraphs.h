#pragma once

#include <QString>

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

    static std::vector<Paragraph> read(const QString& documentXml);
};
