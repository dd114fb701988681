#pragma once

#include "OrvalinCore/Support/TextIdentity.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

// What one walk over a sequence of strings worked out for each, kept for the
// next walk, which mostly meets the same strings in the same order (a list
// asked for again after one record changed). A string is known again by its
// identity, the same shared data, looked for where the last walk had it next:
// nothing is hashed, no text is read, and the look-ups go through memory in
// order. A string added, edited or moved is worked out again, and so is one
// without shared data of its own (a literal).
template <class T>
class WalkMemo {
public:
    // One walk. The memo serves one at a time: a walk begun while another is
    // on works everything out afresh and keeps nothing.
    class Walk {
    public:
        explicit Walk(WalkMemo& memo) : m_memo(std::exchange(memo.m_walking, true) ? nullptr : &memo)
        {
            if (m_memo)
                m_memo->m_walk.reserve(m_memo->m_last.size());
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        // A walk cut short keeps what it met, then what the last walk had
        // after that: the next walk may well go further.
        ~Walk()
        {
            if (m_memo)
                m_memo->endWalk();
        }

        // The last walk's value for `key`, or `make(key)`.
        template <class Make>
        T value(const QString& key, Make&& make)
        {
            if (!m_memo)
                return make(key);
            if (const T* kept = m_memo->met(key))
                return *kept;
            T made = make(key);
            m_memo->m_walk.push_back({key, made});
            return made;
        }

    private:
        WalkMemo* m_memo;
    };

    // How many strings' values are kept for the next walk.
    size_t size() const { return m_last.size(); }

private:
    struct Entry {
        QString key;
        T value;
    };

    // Next in turn, or one further on (the one before was removed or
    // changed). Moved, not copied: a copy would write to the string's data,
    // which lies elsewhere in memory.
    const T* met(const QString& key)
    {
        const size_t end = std::min(m_next + 2, m_last.size());
        for (size_t at = m_next; at < end; ++at) {
            if (isSameText(m_last[at].key, key)) {
                m_next = at + 1;
                m_walk.push_back(std::move(m_last[at]));
                return &m_walk.back().value;
            }
        }
        return nullptr;
    }

    // The rest of the last walk is kept up to its length, no further: a walk
    // that met nothing again (a store replaced) would keep it all.
    void endWalk()
    {
        const size_t from = std::min(m_next, m_last.size());
        const size_t room = m_last.size() - std::min(m_walk.size(), m_last.size());
        const size_t to = std::min(m_last.size(), from + room);
        std::move(m_last.begin() + std::ptrdiff_t(from), m_last.begin() + std::ptrdiff_t(to),
                  std::back_inserter(m_walk));
        m_last = std::move(m_walk);
        m_walk = {};
        m_next = 0;
        m_walking = false;
    }

    std::vector<Entry> m_last;
    std::vector<Entry> m_walk;
    size_t m_next = 0;
    bool m_walking = false;
};
