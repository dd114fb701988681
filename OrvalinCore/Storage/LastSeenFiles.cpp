#include "OrvalinCore/Storage/LastSeenFiles.h"

#include <QCryptographicHash>

void LastSeenFiles::remember(const QString& name, const QByteArray& contents)
{
    m_digests[name] = digest(contents);
}

void LastSeenFiles::forget(const QString& name)
{
    m_digests.erase(name);
}

bool LastSeenFiles::isUnchanged(const QString& name, const QByteArray& contents) const
{
    const auto found = m_digests.find(name);
    return found != m_digests.end() && found->second == digest(contents);
}

QByteArray LastSeenFiles::digest(const QByteArray& contents)
{
    return QCryptographicHash::hash(contents, QCryptographicHash::Sha256);
}
