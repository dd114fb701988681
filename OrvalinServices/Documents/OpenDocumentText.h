#pragma once

#include <QString>

#include <limits>
#include <memory>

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

    // The content part handed over a piece at a time, each piece ending where
    // a tag ends (XmlPieces cuts them so), so that a caller can stop early.
    class Reader {
    public:
        // Stops once the text is longer than `longestText`, so that a small
        // file of many long space runs cannot ask for a huge text.
        explicit Reader(qsizetype longestText = std::numeric_limits<qsizetype>::max());
        ~Reader();
        Reader(Reader&&) noexcept;
        Reader& operator=(Reader&&) noexcept;

        // False once the text is long enough: later pieces add nothing.
        bool feed(const QString& piece);
        // Characters of text so far.
        qsizetype textLength() const;
        QString finish();

    private:
        class Collector;
        std::unique_ptr<Collector> m_collector;
    };

    static QString plainText(const QString& contentXml,
                             qsizetype longestText = std::numeric_limits<qsizetype>::max());
};
