/*
 * Wraps a QCache of painted vanels: find looks an image up by everything that shaped its pixels,
 * and keep stores a copy at a cost in kilobytes, from which QCache decides what to evict.
 */
#include "OrvalinUI/Ring/VanelSprites.h"

#include <QHashFunctions>

VanelSprites& VanelSprites::shared()
{
    static VanelSprites sprites;
    return sprites;
}

const QImage* VanelSprites::find(const Key& key)
{
    // Looking an image up also marks it as recently used.
    return m_sprites.object(key);
}

void VanelSprites::keep(const Key& key, const QImage& sprite)
{
    // Rounded up so that no image is free: 40,000 bytes cost 39 + 1 = 40.
    const qsizetype kilobytes = sprite.sizeInBytes() / 1024 + 1;
    // QCache owns the new image and deletes it on eviction, or at once if it costs more than the
    // whole cache.
    m_sprites.insert(key, new QImage(sprite), kilobytes);
}

qsizetype VanelSprites::keptBytes() const
{
    return qsizetype(m_sprites.totalCost()) * 1024;
}

void VanelSprites::clear()
{
    m_sprites.clear();
}

bool VanelSprites::Key::operator==(const Key& other) const
{
    return VanelView::drawnAlike(look, other.look) && fontKey == other.fontKey && iconTheme == other.iconTheme &&
           devicePixelRatio == other.devicePixelRatio && offset == other.offset && size == other.size;
}

// Vanels of one ring differ at least in their angle and place; the rest is
// left to the comparison.
size_t qHash(const VanelSprites::Key& key, size_t seed)
{
    const VanelView::Look& look = key.look;
    return qHashMulti(seed, look.angle, look.diameter, key.offset.x(), key.offset.y(), look.name.value_or(QString()),
                      look.vanel.iconSystemName, look.isHighlighted, look.isExecuting, int(look.colorScheme));
}
