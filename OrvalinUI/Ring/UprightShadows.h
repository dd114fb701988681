#pragma once

#include <QImage>
#include <QMutex>
#include <QPainterPath>
#include <QRect>
#include <QRgb>

#include <optional>
#include <vector>

// Soft shadows of upright shapes, blurred once and kept for every turn they
// are drawn at. Shared by the threads that paint; bounded in bytes, the least
// recently used going first.
class UprightShadows {
public:
    // The shape in device pixels about its pivot, and how it is cast.
    struct Key {
        QPainterPath shape;
        QRgb colour = 0;
        double radius = 0;
        double scale = 1;

        bool operator==(const Key& other) const;
    };
    // The tinted shadow and where its corner lies from the pivot.
    struct Shadow {
        QImage image;
        QRect area;
    };

    // The shadows of an opening's frame, for every ring of a large flower.
    static constexpr qsizetype byteLimit = 4 * 1024 * 1024;

    static UprightShadows& shared();

    std::optional<Shadow> find(const Key& key);
    void keep(const Key& key, const Shadow& shadow);
    qsizetype keptBytes() const;

private:
    struct Kept {
        std::size_t hash;
        Key key;
        Shadow shadow;
    };

    static std::size_t hashOf(const Key& key);
    // Under the lock.
    std::vector<Kept>::iterator kept(std::size_t hash, const Key& key);

    mutable QMutex m_lock;
    // The most recently used last.
    std::vector<Kept> m_kept;
    qsizetype m_bytes = 0;
};
