#pragma once

#include <QString>

// Whether `key` is the very text `kept` holds, told without reading it: the
// same shared data. Only a string holding a reference to its data is known
// by it: while `kept` keeps that reference, no other text can take the same
// data, and shared data is never written to.
inline bool isSameText(const QString& kept, const QString& key)
{
    return kept.isSharedWith(key) && kept.constData() == key.constData() && kept.size() == key.size();
}
