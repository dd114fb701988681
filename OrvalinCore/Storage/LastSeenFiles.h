#pragma once

#include <QByteArray>
#include <QString>

#include <map>

// What one program last read from or wrote to each store file, so that before
// replacing a file it can tell whether another program wrote it since. The bytes
// are kept whole (shared with the copy that was read or written, not
// duplicated): comparing them costs less than hashing the file on every read.
class LastSeenFiles {
public:
    void remember(const QString& name, const QByteArray& contents);
    void forget(const QString& name);
    bool isUnchanged(const QString& name, const QByteArray& contents) const;
    // What was last seen of the file; null when nothing is remembered.
    const QByteArray* contents(const QString& name) const;

private:
    std::map<QString, QByteArray> m_contents;
};
