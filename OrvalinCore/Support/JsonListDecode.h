#pragma once

#include "OrvalinCore/Support/JsonCodec.h"

#include <QByteArrayView>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

// Decodes a JSON array of records, taking from an earlier decode every record
// whose text is unchanged rather than decoding it again: after another program
// changes one record of a large store file, only that record is read. The
// records taken share their data with the earlier ones. It gives exactly what
// Json::decode gives for the same bytes.
template <class T>
class JsonListDecode {
public:
    using Span = JsonDocument::Span;

    // The earlier decode: its bytes, where each record's text lies in them
    // (found again when not given), and its records, copied where taken.
    JsonListDecode(const QByteArray& bytes, std::vector<Span> items, const std::vector<T>& records)
        : m_bytes(bytes), m_items(std::move(items)), m_records(records)
    {
        if (m_items.size() != m_records.size())
            m_items = JsonDocument::arrayItems(m_bytes).value_or(std::vector<Span>());
    }

    // The same, with records that nothing else uses: the list itself is taken,
    // its changed records replaced, which touches none of the others. After a
    // decode that took it, it is left empty; a refused decode leaves it whole.
    JsonListDecode(const QByteArray& bytes, std::vector<Span> items, std::vector<T>& records)
        : JsonListDecode(bytes, std::move(items), std::as_const(records))
    {
        m_movable = &records;
    }

    // `items` receives where each record's text lies in `bytes`; it is left
    // empty when they could not be told apart.
    std::optional<std::vector<T>> decode(const QByteArray& bytes, std::vector<Span>& items) const
    {
        items.clear();
        if (std::optional<std::vector<T>> records = decodeAroundChange(bytes, items))
            return records;
        items.clear();
        std::optional<std::vector<Span>> found = JsonDocument::arrayItems(bytes);
        if (!found)
            return Json::decode<std::vector<T>>(bytes);
        std::optional<std::vector<T>> records = decodeItems(bytes, *found);
        if (records)
            items = std::move(*found);
        return records;
    }

private:
    // The bytes before the first change and after the last are the earlier
    // bytes, so the records wholly inside them are the earlier records, at the
    // same places (after the change, shifted): only the text between is read,
    // as the list of records it must be. Nothing when that text is not such a
    // list, or the change reaches the array's brackets.
    std::optional<std::vector<T>> decodeAroundChange(const QByteArray& bytes, std::vector<Span>& items) const
    {
        const std::size_t count = m_items.size() == m_records.size() ? m_records.size() : 0;
        const qsizetype earlierSize = m_bytes.size();
        const qsizetype open = skipSpace(m_bytes, 0);
        const qsizetype close = skipSpaceBack(m_bytes, earlierSize);
        if (count == 0 || open >= earlierSize || m_bytes[open] != '[' || close < 0 || m_bytes[close] != ']')
            return std::nullopt;
        const qsizetype shift = bytes.size() - earlierSize;
        const qsizetype same = sameFromFront(m_bytes, bytes);
        if (same == earlierSize && shift == 0)
            return std::nullopt;
        std::size_t front = 0;
        while (front < count && end(m_items[front]) <= same)
            ++front;
        // Up to the last record kept whole, so that the bytes alike from the
        // back may reach the records after the change.
        const qsizetype before = front > 0 ? end(m_items[front - 1]) : (open < same ? open + 1 : 0);
        const qsizetype after = sameFromBack(m_bytes, bytes, std::min(earlierSize, bytes.size()) - before);
        std::size_t back = 0;
        while (back < count - front && m_items[count - 1 - back].offset >= earlierSize - after)
            ++back;
        if ((front == 0 && before == 0) || (back == 0 && close < earlierSize - after) || (front == 0 && back == 0))
            return std::nullopt;
        // The separators (or brackets) on either side of the text between.
        const qsizetype from = front > 0 ? skipSpace(bytes, before) : open;
        const qsizetype to = back > 0 ? skipSpaceBack(bytes, m_items[count - back].offset + shift) : close + shift;
        std::vector<Span> between;
        // The records between, read as the list they make: before any record
        // is taken, so that a refusal leaves the earlier records whole for the
        // reading that follows it.
        std::vector<T> read;
        if (from == to) {
            // Nothing between: records were removed.
            if (front > 0 && back > 0 && bytes[from] != ',')
                return std::nullopt;
        } else {
            if (to < from || bytes[from] != (front > 0 ? ',' : '[') || bytes[to] != (back > 0 ? ',' : ']'))
                return std::nullopt;
            QByteArray list;
            list.reserve(to - from + 1);
            list.append('[').append(QByteArrayView(bytes).sliced(from + 1, to - from - 1)).append(']');
            std::optional<std::vector<Span>> found = JsonDocument::arrayItems(list);
            if (!found || found->empty() || found->size() > (front + found->size() + back) / 2)
                return std::nullopt;
            std::optional<std::vector<T>> decoded = Json::decode<std::vector<T>>(list);
            if (!decoded || decoded->size() != found->size())
                return std::nullopt;
            read = std::move(*decoded);
            between = std::move(*found);
            for (Span& span : between)
                span.offset += from;
        }
        std::vector<T> records = around(front, std::move(read), back);
        items.reserve(records.size());
        items.insert(items.end(), m_items.begin(), m_items.begin() + std::ptrdiff_t(front));
        items.insert(items.end(), between.begin(), between.end());
        for (std::size_t item = count - back; item < count; ++item)
            items.push_back({m_items[item].offset + shift, m_items[item].size});
        return records;
    }

    static qsizetype end(const Span& span) { return span.offset + span.size; }

    // The first byte from `at` on that is not space (the size when none is).
    static qsizetype skipSpace(const QByteArray& bytes, qsizetype at)
    {
        while (at < bytes.size() && JsonDocument::isSpace(bytes[at]))
            ++at;
        return at;
    }

    // The last byte before `at` that is not space (-1 when none is).
    static qsizetype skipSpaceBack(const QByteArray& bytes, qsizetype at)
    {
        --at;
        while (at >= 0 && JsonDocument::isSpace(bytes[at]))
            --at;
        return at;
    }

    // How many bytes two texts share from the front, compared a block at a
    // time.
    static qsizetype sameFromFront(const QByteArray& a, const QByteArray& b)
    {
        const qsizetype limit = std::min(a.size(), b.size());
        qsizetype at = 0;
        while (at + block <= limit && std::memcmp(a.constData() + at, b.constData() + at, block) == 0)
            at += block;
        while (at < limit && a[at] == b[at])
            ++at;
        return at;
    }

    // How many bytes two texts share from the back, no more than `limit`.
    static qsizetype sameFromBack(const QByteArray& a, const QByteArray& b, qsizetype limit)
    {
        const char* aEnd = a.constData() + a.size();
        const char* bEnd = b.constData() + b.size();
        qsizetype at = 0;
        while (at + block <= limit && std::memcmp(aEnd - at - block, bEnd - at - block, block) == 0)
            at += block;
        while (at < limit && aEnd[-at - 1] == bEnd[-at - 1])
            ++at;
        return at;
    }

    static constexpr qsizetype block = 256;

    std::optional<std::vector<T>> decodeItems(const QByteArray& bytes, const std::vector<Span>& found) const
    {
        const std::size_t count = found.size();
        const std::size_t earlierCount = m_items.size() == m_records.size() ? m_records.size() : 0;
        const auto same = [&](std::size_t item, std::size_t earlier) {
            return text(bytes, found[item]) == text(m_bytes, m_items[earlier]);
        };
        std::size_t front = 0;
        while (front < count && front < earlierCount && same(front, front))
            ++front;
        std::size_t back = 0;
        while (back < count - front && back < earlierCount - front
               && same(count - 1 - back, earlierCount - 1 - back))
            ++back;
        if (count > 0 && count == earlierCount)
            return decodeAtTheirPlaces(bytes, found, front, back);
        // Mostly new records read faster in one parse of the whole text.
        if (count - front - back > count / 2)
            return Json::decode<std::vector<T>>(bytes);
        std::optional<std::vector<T>> read =
            readAt(bytes, found, std::views::iota(front, count - back), count - front - back);
        if (!read)
            return std::nullopt;
        return around(front, std::move(*read), back);
    }

    // As many records as before: each record whose text is unchanged at its
    // place is the earlier one, wherever the changes lie (another program
    // changed the first and the last), and only the others are read. Those
    // within `front` and `back` are known to be unchanged.
    std::optional<std::vector<T>> decodeAtTheirPlaces(const QByteArray& bytes, const std::vector<Span>& found,
                                                      std::size_t front, std::size_t back) const
    {
        const std::size_t count = found.size();
        std::vector<std::size_t> changed;
        for (std::size_t item = front; item < count - back; ++item) {
            if (text(bytes, found[item]) != text(m_bytes, m_items[item]))
                changed.push_back(item);
        }
        // Mostly new records read faster in one parse of the whole text.
        if (changed.size() > count / 2)
            return Json::decode<std::vector<T>>(bytes);
        std::optional<std::vector<T>> read = readAt(bytes, found, changed, changed.size());
        if (!read)
            return std::nullopt;
        // Taken whole when nothing else uses it, as around() takes it.
        std::vector<T> records = m_movable ? std::move(*m_movable) : m_records;
        for (std::size_t k = 0; k < changed.size(); ++k)
            records[changed[k]] = std::move((*read)[k]);
        return records;
    }

    // The records found at `items`, in their order; none when one is unreadable.
    template <typename Items>
    static std::optional<std::vector<T>> readAt(const QByteArray& bytes, const std::vector<Span>& found,
                                                const Items& items, std::size_t size)
    {
        std::vector<T> read;
        read.reserve(size);
        for (const std::size_t item : items) {
            std::optional<T> record = decodeOne(text(bytes, found[item]));
            if (!record)
                return std::nullopt;
            read.push_back(std::move(*record));
        }
        return read;
    }

    // The first `front` and last `back` earlier records around those read
    // between them. A list that nothing else uses is taken whole, so only the
    // records around a change move: the bytes of a thousand records moved
    // one by one cost more than reading the one that changed.
    std::vector<T> around(std::size_t front, std::vector<T> read, std::size_t back) const
    {
        const std::size_t count = m_records.size();
        if (m_movable) {
            std::vector<T> records = std::move(*m_movable);
            const auto first = records.begin() + std::ptrdiff_t(front);
            const std::size_t replaced = count - front - back;
            const std::size_t overwritten = std::min(replaced, read.size());
            const auto readRest = read.begin() + std::ptrdiff_t(overwritten);
            std::move(read.begin(), readRest, first);
            if (replaced > overwritten)
                records.erase(first + std::ptrdiff_t(overwritten), first + std::ptrdiff_t(replaced));
            else
                records.insert(first + std::ptrdiff_t(overwritten), std::make_move_iterator(readRest),
                               std::make_move_iterator(read.end()));
            return records;
        }
        std::vector<T> records;
        records.reserve(front + read.size() + back);
        records.insert(records.end(), m_records.begin(), m_records.begin() + std::ptrdiff_t(front));
        std::move(read.begin(), read.end(), std::back_inserter(records));
        records.insert(records.end(), m_records.end() - std::ptrdiff_t(back), m_records.end());
        return records;
    }

    // Read inside an array of its own, so that it nests as deep as in the
    // whole text and meets the same depth limit.
    static std::optional<T> decodeOne(QByteArrayView item)
    {
        QByteArray alone;
        alone.reserve(item.size() + 2);
        alone.append('[').append(item).append(']');
        std::optional<std::vector<T>> records = Json::decode<std::vector<T>>(alone);
        if (!records || records->size() != 1)
            return std::nullopt;
        return std::move(records->front());
    }

    static QByteArrayView text(const QByteArray& bytes, const Span& span)
    {
        return QByteArrayView(bytes.constData() + span.offset, span.size);
    }

    const QByteArray& m_bytes;
    std::vector<Span> m_items;
    const std::vector<T>& m_records;
    std::vector<T>* m_movable = nullptr;
};
