#pragma once

#include "OrvalinCore/Support/ExactTextScope.h"
#include "OrvalinCore/Support/JsonCodec.h"

#include <QByteArray>

#include <algorithm>
#include <memory>
#include <utility>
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
    static EncodedRecords write(const std::vector<R>& records, const EncodedRecords* kept = nullptr,
                                QByteArray room = QByteArray())
    {
        return write(std::make_shared<const std::vector<R>>(records), kept, std::move(room));
    }

    // Keeps `written` as it is, without a copy; the text takes over the
    // memory of `room` (emptied) where that is large enough.
    static EncodedRecords write(std::shared_ptr<const std::vector<R>> written, const EncodedRecords* kept = nullptr,
                                QByteArray room = QByteArray())
    {
        const std::vector<R>& records = *written;
        // Canonically equivalent texts are equal records but other text.
        const ExactTextScope exactTexts;
        EncodedRecords result;
        auto spans = std::make_shared<std::vector<Span>>();
        spans->reserve(records.size());
        QByteArray& out = result.m_text;
        out = std::move(room);
        // A list written again is about as long as before. Room too small is
        // let go first: grown, it would be copied across, old text and all.
        const qsizetype wanted = kept ? kept->m_text.size() + kept->m_text.size() / 8 + 4096
                                      : static_cast<qsizetype>(records.size()) * 1024 + 16;
        if (out.capacity() < (kept ? kept->m_text.size() + 64 * 1024 : wanted)) {
            out = QByteArray();
            out.reserve(wanted);
        }
        if (records.empty())
            out.append("[]");
        else
            out.append('[');
        for (std::size_t i = 0; i < records.size();) {
            // A run of unchanged records lies in the kept text as it is,
            // separators and all: copied in one piece.
            const std::size_t unchanged = kept ? kept->unchangedRun(i, records) : 0;
            if (unchanged > 0) {
                const Span& first = (*kept->m_spans)[i];
                const Span& last = (*kept->m_spans)[i + unchanged - 1];
                const qsizetype from = first.start - (i == 0 ? 3 : 4);
                const qsizetype shift = out.size() - from;
                appendGrowing(out, QByteArrayView(kept->m_text).sliced(from, last.start + last.length - from));
                for (std::size_t k = i; k < i + unchanged; ++k)
                    spans->push_back({(*kept->m_spans)[k].start + shift, (*kept->m_spans)[k].length});
                i += unchanged;
                continue;
            }
            out.append(i == 0 ? "\n  " : ",\n  ");
            const qsizetype start = out.size();
            appendNested(out, Json::encode(records[i], JsonWriter::storeFile()));
            spans->push_back({start, out.size() - start});
            ++i;
        }
        if (!records.empty())
            out.append("\n]");
        result.m_records = std::move(written);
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

    // How many records from `index` on equal the ones kept at their places.
    std::size_t unchangedRun(std::size_t index, const std::vector<R>& records) const
    {
        std::size_t end = index;
        while (m_records && end < m_records->size() && end < records.size() && (*m_records)[end] == records[end])
            ++end;
        return end - index;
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
