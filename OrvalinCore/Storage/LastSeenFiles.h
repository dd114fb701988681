#pragma once

#include <QByteArray>
#include <QString>

#include <map>

// What one program last read from or wrote to each store file, by digest, so
// that before replacing a file it can tell whether another program wrote it
// since.
class LastSeenFiles {
public:
    void remember(const QString& name, const QByteArray& contents);
    void forget(const QString& name);
    bool isUnchanged(const QString& name, const QByteArray& contents) const;

private:
    static QByteArray digest(const QByteArray& contents);

    std::map<QString, QByteArray> m_digests;
};
