#pragma once

#include <QString>

#include <limits>
#include <memory>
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

    // The main part handed over a piece at a time, each piece ending where a
    // tag ends (XmlPieces cuts them so), so that a caller can stop early.
    class Reader {
    public:
        // Stops once the paragraphs hold more than `longestText` characters;
        // the last one then ends part way.
        explicit Reader(qsizetype longestText = std::numeric_limits<qsizetype>::max());
        ~Reader();
        Reader(Reader&&) noexcept;
        Reader& operator=(Reader&&) noexcept;

        // False once the text is long enough: later pieces add nothing.
        bool feed(const QString& piece);
        // Characters of text so far.
        qsizetype textLength() const;
        std::vector<Paragraph> finish();

    private:
        class Collector;
        std::unique_ptr<Collector> m_collector;
    };

    static std::vector<Paragraph> read(const QString& documentXml,
                                       qsizetype longestText = std::numeric_limits<qsizetype>::max());
};
