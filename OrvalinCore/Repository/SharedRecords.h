#pragma once

#include <memory>
#include <utility>
#include <vector>

// A repository's list of records that may be shared with the decoded file it
// came from: a program that builds a repository per request and only reads
// (the MCP server) then copies no record. The list is copied, once, at its
// first edit.
template <class T>
class SharedRecords {
public:
    using List = std::vector<T>;

    SharedRecords() : SharedRecords(List()) {}
    SharedRecords(List records) : m_own(std::make_shared<List>(std::move(records))), m_records(m_own) {}
    // Shared until edited; `records` is never changed through this list.
    explicit SharedRecords(std::shared_ptr<const List> records) : m_records(std::move(records))
    {
        if (!m_records)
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

    const List& all() const { return *m_records; }
    operator const List&() const { return all(); }
    typename List::const_iterator begin() const { return all().begin(); }
    typename List::const_iterator end() const { return all().end(); }
    size_t size() const { return all().size(); }
    bool empty() const { return all().empty(); }
    const T& operator[](size_t index) const { return all()[index]; }

    // The list to change; a shared one is copied first.
    List& edit()
    {
        if (!m_own) {
            m_own = std::make_shared<List>(all());
            m_records = m_own;
        }
        return *m_own;
    }

private:
    // This list's own records, once it has them; never handed out.
    std::shared_ptr<List> m_own;
    // What is read: the own records or the shared ones.
    std::shared_ptr<const List> m_records;
};
