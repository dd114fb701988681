/*
 * Maps each file name to the bytes last seen: remember overwrites them, and isUnchanged answers
 * false for a name never remembered.
 */
#include "OrvalinCore/Storage/LastSeenFiles.h"

#include "OrvalinCore/Support/TextIdentity.h"

void LastSeenFiles::remember(const QString& name, const QByteArray& contents)
{
    m_contents[name] = contents;
}

void LastSeenFiles::forget(const QString& name)
{
    m_contents.erase(name);
}

bool LastSeenFiles::isUnchanged(const QString& name, const QByteArray& contents) const
{
    const auto found = m_contents.find(name);
    return found != m_contents.end() && sameBytes(found->second, contents);
}

// The pointer leads into the map, so it must not be used after forget(name).
const QByteArray* LastSeenFiles::contents(const QString& name) const
{
    const auto found = m_contents.find(name);
    return found == m_contents.end() ? nullptr : &found->second;
}
