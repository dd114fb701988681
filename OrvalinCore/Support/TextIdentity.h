#pragma once

#include <QByteArray>
#include <QString>

// Whether `key` is the very text `kept` holds, told without reading it: the
// same shared data. Only a string holding a reference to its data is known
// by it: while `kept` keeps that reference, no other text can take the same
// data, and shared data is never written to.
inline bool isSameText(const QString& kept, const QString& key)
{
    return kept.isSharedWith(key) && kept.constData() == key.constData() && kept.size() == key.size();
}

// Whether `text` is the text `kept` holds: known by its data when it is the
// same, read when it was made again (a record decoded again, a translation
// looked up anew), and then kept as it is now, so that the next look knows
// it without reading.
inline bool keepsSameText(QString& kept, const QString& text)
{
    if (isSameText(kept, text))
        return true;
    if (kept != text)
        return false;
    kept = text;
    return true;
}

// Whether two byte arrays hold the same bytes; arrays sharing their data are
// known to without reading them (a file read again unchanged is the kept copy
// itself, and a store file is megabytes long).
inline bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    return a.isSharedWith(b) || a == b;
}
