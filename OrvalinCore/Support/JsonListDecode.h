#pragma once

#include "OrvalinCore/Support/JsonCodec.h"

#include <QByteArrayView>

#include <iterator>
#include <optional>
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

    // The same, with records that nothing else uses: those taken are moved,
    // which touches none of their data. They are left moved-from.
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
        std::optional<std::vector<Span>> found = JsonDocument::arrayItems(bytes);
        if (!found)
            return Json::decode<std::vector<T>>(bytes);
        std::optional<std::vector<T>> records = decodeItems(bytes, *found);
        if (records)
            items = std::move(*found);
        return records;
    }

private:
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
        // Mostly new records read faster in one parse of the whole text.
        if (count - front - back > count / 2)
            return Json::decode<std::vector<T>>(bytes);
        std::vector<T> records;
        records.reserve(count);
        take(records, 0, front);
        for (std::size_t item = front; item < count - back; ++item) {
            std::optional<T> record = decodeOne(text(bytes, found[item]));
            if (!record)
                return std::nullopt;
            records.push_back(std::move(*record));
        }
        take(records, earlierCount - back, earlierCount);
        return records;
    }

    void take(std::vector<T>& records, std::size_t from, std::size_t to) const
    {
        if (m_movable)
            std::move(m_movable->begin() + from, m_movable->begin() + to, std::back_inserter(records));
        else
            records.insert(records.end(), m_records.begin() + from, m_records.begin() + to);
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
