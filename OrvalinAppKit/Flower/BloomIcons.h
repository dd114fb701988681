#pragma once

#include "OrvalinCore/Models/Looks/Bloom.h"

#include <QImage>

#include <optional>

// The user's flower as a small picture for the tray and the windows' icon.
class BloomIcons {
public:
    BloomIcons() = delete;

    static constexpr double renderScale = 2.0;

    // `side` points square at twice the pixels, centred; nothing when the
    // flower cannot be drawn.
    static std::optional<QImage> render(const Bloom& bloom, double side, bool monochrome);
};
