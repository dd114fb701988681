#pragma once

#include <memory>
#include <utility>
#include <vector>

// A repository's list of records that may be shared with the decoded file it
// came from: a program that builds a repository per request and only reads
// (the MCP server) then copies no record. The list is copied at an edit only
// while somebody else reads it.
template <class T>
class SharedRecords {
public:
    using List = std::vector<T>;
    using value_type = T;

    SharedRecords() : SharedRecords(List()) {}
    SharedRecords(List records) : m_own(std::make_shared<List>(std::move(records))) {}
    // Shared until edited; `records` is never changed through this list.
    explicit SharedRecords(std::shared_ptr<const List> records) : m_shared(std::move(records))
    {
        if (!m_shared)
            *this = SharedRecords();
    }

    // A copy owns its records: edits of either never reach the other.
    SharedRecords(const SharedRecords& other) : SharedRecords(other.all()) {}
    SharedRecords& operator=(const SharedRecords& other)
    {
        if (this != &other)
            *this = SharedRecords(other.all());
        return *this;
    }
    SharedRecords(SharedRecords&&) noexcept = default;
    SharedRecords& operator=(SharedRecords&&) noexcept = default;

    const List& all() const { return m_own ? *m_own : *m_shared; }
    operator const List&() const { return all(); }
    typename List::const_iterator begin() const { return all().begin(); }
    typename List::const_iterator end() const { return all().end(); }
    size_t size() const { return all().size(); }
    bool empty() const { return all().empty(); }
    const T& operator[](size_t index) const { return all()[index]; }

    // The records as they stand, for a reader to keep (the written file's
    // decode): the next edit copies them first while the reader holds them,
    // so that what it keeps never changes.
    std::shared_ptr<const List> shared() const { return m_own ? m_own : m_shared; }

    // The list to change; one somebody else reads is copied first, so a
    // reference into it does not outlast a call of `shared`.
    List& edit()
    {
        // Nobody takes a new share of our own list but through us: a sole
        // owner stays one.
        if (!m_own || m_own.use_count() > 1) {
            // With room for a few additions: a full copy would be doubled by
            // the first one, and the kept decode would keep twice its size
            // (and the allocator map and fault in fresh pages at each write).
            const List& from = all();
            auto own = std::make_shared<List>();
            own->reserve(from.size() + from.size() / 16 + 1);
            own->insert(own->end(), from.begin(), from.end());
            m_own = std::move(own);
            m_shared.reset();
        }
        return *m_own;
    }

private:
    // This list's own records, once it has them.
    std::shared_ptr<List> m_own;
    // Another's records, read until the first edit.
    std::shared_ptr<const List> m_shared;
};
