#pragma once

#include "OrvalinCore/Repository/RecordList.h"

#include <QUuid>

#include <set>
#include <vector>

// The records of one collection that this program changed or removed and has
// not yet written. Laid over another program's newer copy of the file, they
// win for the records they name; the rest of that copy is taken in.
class UnsavedRecords {
public:
    void changed(const QUuid& id)
    {
        m_changed.insert(id);
        m_removed.erase(id);
    }

    // Erases the matching records outright, so that another program's copy
    // cannot bring them back.
    template <class R, class Predicate>
    void eraseIf(std::vector<R>& records, Predicate matches)
    {
        std::erase_if(records, [&](const R& record) {
            if (!matches(record))
                return false;
            m_removed.insert(record.id);
            m_changed.erase(record.id);
            return true;
        });
    }

    void clear()
    {
        m_changed.clear();
        m_removed.clear();
    }

    // Another program's list with this program's unsaved records laid over it.
    template <class R>
    std::vector<R> laidOver(std::vector<R> onDisk, const std::vector<R>& records) const
    {
        std::erase_if(onDisk, [&](const R& record) { return m_removed.count(record.id) > 0; });
        std::set<QUuid> laid;
        for (const R& record : records) {
            if (m_changed.count(record.id) && laid.insert(record.id).second)
                RecordList::replaceOrAppend(onDisk, record);
        }
        return onDisk;
    }

private:
    std::set<QUuid> m_changed;
    std::set<QUuid> m_removed;
};
