/*
 * Keeps blurred shadows in a vector ordered by use, searched linearly by hash and then by full
 * key. Callers try find first and, on a miss, make the shadow outside the lock and hand it to
 * keep. The lock guards the vector and its byte count.
 */
#include "OrvalinUI/Ring/UprightShadows.h"

#include <QHashFunctions>
#include <QMutexLocker>

#include <algorithm>

bool UprightShadows::Key::operator==(const Key& other) const
{
    return colour == other.colour && radius == other.radius && scale == other.scale && shape == other.shape;
}

UprightShadows& UprightShadows::shared()
{
    static UprightShadows shadows;
    return shadows;
}

std::size_t UprightShadows::hashOf(const Key& key)
{
    // Element types are not hashed; the comparison tells them apart.
    std::size_t hash = qHashMulti(0, key.colour, key.radius, key.scale, key.shape.elementCount());
    for (int i = 0; i < key.shape.elementCount(); ++i) {
        const QPainterPath::Element element = key.shape.elementAt(i);
        hash = qHashMulti(hash, element.x, element.y);
    }
    return hash;
}

std::vector<UprightShadows::Kept>::iterator UprightShadows::kept(std::size_t hash, const Key& key)
{
    return std::find_if(m_kept.begin(), m_kept.end(),
                        [&](const Kept& kept) { return kept.hash == hash && kept.key == key; });
}

std::optional<UprightShadows::Shadow> UprightShadows::find(const Key& key)
{
    const std::size_t hash = hashOf(key);
    const QMutexLocker locker(&m_lock);
    const auto found = kept(hash, key);
    if (found == m_kept.end())
        return std::nullopt;
    // Moved to the end, as the most recently used.
    std::rotate(found, found + 1, m_kept.end());
    // Returned by value, so the caller's shadow outlives a later eviction.
    return m_kept.back().shadow;
}

void UprightShadows::keep(const Key& key, const Shadow& shadow)
{
    const qsizetype bytes = shadow.image.sizeInBytes();
    // Refusing an oversized image also means the loop below stops before reaching the new entry.
    if (bytes > byteLimit)
        return;
    const std::size_t hash = hashOf(key);
    const QMutexLocker locker(&m_lock);
    // Two threads that missed it at once made it both.
    if (kept(hash, key) != m_kept.end())
        return;
    m_kept.push_back({hash, key, shadow});
    m_bytes += bytes;
    std::size_t dropped = 0;
    // Oldest first: with 3 MB and 0.5 MB kept, adding 1 MB drops the 3 MB one and leaves 1.5.
    while (m_bytes > byteLimit) {
        m_bytes -= m_kept[dropped].shadow.image.sizeInBytes();
        ++dropped;
    }
    m_kept.erase(m_kept.begin(), m_kept.begin() + qsizetype(dropped));
}

qsizetype UprightShadows::keptBytes() const
{
    const QMutexLocker locker(&m_lock);
    return m_bytes;
}
