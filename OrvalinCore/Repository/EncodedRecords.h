#pragma once

#include "OrvalinCore/Support/ExactTextScope.h"
#include "OrvalinCore/Support/JsonCodec.h"

#include <QByteArray>

#include <algorithm>
#include <memory>
#include <vector>

// A list of records as a store file holds it: the text it was written as, and
// where each record's text lies in it. Writing the list again copies the text
// of each record equal to the one kept at its place and encodes only the rest;
// the text is what encoding the whole list gives, byte for byte. Copies share
// the records and the text.
template <class R>
class EncodedRecords {
public:
    // `kept`, when given, is the list as last written.
    static EncodedRecords write(const std::vector<R>& records, const EncodedRecords* kept = nullptr)
    {
        // Canonically equivalent texts are equal records but other text.
        const ExactTextScope exactTexts;
        EncodedRecords result;
        auto spans = std::make_shared<std::vector<Span>>();
        spans->reserve(records.size());
        QByteArray& out = result.m_text;
        out.reserve(kept ? kept->m_text.size() + kept->m_text.size() / 8 + 4096
                         : static_cast<qsizetype>(records.size()) * 1024 + 16);
        if (records.empty())
            out.append("[]");
        else
            out.append('[');
        for (std::size_t i = 0; i < records.size(); ++i) {
            out.append(i == 0 ? "\n  " : ",\n  ");
            const qsizetype start = out.size();
            if (const auto* span = kept ? kept->unchangedSpan(i, records[i]) : nullptr)
                appendGrowing(out, QByteArrayView(kept->m_text).sliced(span->start, span->length));
            else
                appendNested(out, Json::encode(records[i], JsonWriter::storeFile()));
            spans->push_back({start, out.size() - start});
        }
        if (!records.empty())
            out.append("\n]");
        result.m_records = std::make_shared<const std::vector<R>>(records);
        result.m_spans = std::move(spans);
        return result;
    }

    const QByteArray& text() const { return m_text; }
    // The records written, shared by every copy.
    const std::shared_ptr<const std::vector<R>>& records() const { return m_records; }

private:
    struct Span {
        qsizetype start = 0;
        qsizetype length = 0;
    };

    const Span* unchangedSpan(std::size_t index, const R& record) const
    {
        if (!m_records || index >= m_records->size() || !((*m_records)[index] == record))
            return nullptr;
        return &(*m_spans)[index];
    }

    // Doubling, as the writer does: a QByteArray grown piece by piece may copy
    // the whole text again and again.
    static void appendGrowing(QByteArray& out, QByteArrayView piece)
    {
        const qsizetype needed = out.size() + piece.size() + 8;
        if (needed > out.capacity())
            out.reserve(std::max(needed, 2 * out.capacity()));
        out.append(piece);
    }

    // A record written alone, indented one level deeper as the list's member.
    // Strings hold no raw line feed (it is escaped), so every one is a line end.
    static void appendNested(QByteArray& out, const QByteArray& alone)
    {
        qsizetype from = 0;
        for (qsizetype end = alone.indexOf('\n'); end >= 0; end = alone.indexOf('\n', from)) {
            appendGrowing(out, QByteArrayView(alone).sliced(from, end + 1 - from));
            out.append("  ");
            from = end + 1;
        }
        appendGrowing(out, QByteArrayView(alone).sliced(from));
    }

    std::shared_ptr<const std::vector<R>> m_records;
    std::shared_ptr<const std::vector<Span>> m_spans;
    QByteArray m_text;
};
