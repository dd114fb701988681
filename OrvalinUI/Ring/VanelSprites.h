#pragma once

#include "OrvalinUI/Ring/VanelView.h"

#include <QCache>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

// Vanels painted whole, each into an image of its own, kept across openings
// of the ring: filling the glass of a ring of many vanels took several frames
// at every opening, and drawing the kept images takes a fraction of one. A
// vanel is found again by everything its pixels come from. The GUI thread's
// alone; what is kept is bounded in bytes, the least recently used going first.
class VanelSprites {
public:
    // All that a vanel's pixels depend on, as painted whole into an image
    // whose top left corner lies `offset` up and left of its centre.
    struct Key {
        // Of the vanel itself only its icon and whether it is a group are drawn.
        VanelView::Look look;
        // What a change of the desktop's font or icon theme changes.
        QString fontKey;
        QString iconTheme;
        double devicePixelRatio = 1;
        QPointF offset;
        QSize size;

        bool operator==(const Key& other) const;
    };

    // A ring of a hundred vanels and more at a pixel ratio of 1.
    static constexpr qsizetype byteLimit = 16 * 1024 * 1024;

    static VanelSprites& shared();

    // The image kept for the key, or null; valid until the next keep.
    const QImage* find(const Key& key);
    void keep(const Key& key, const QImage& sprite);
    qsizetype keptBytes() const;
    void clear();

private:
    // Costs in kilobytes: QCache counts in int.
    QCache<Key, QImage> m_sprites{int(byteLimit / 1024)};
};

size_t qHash(const VanelSprites::Key& key, size_t seed = 0);
