#pragma once

#include "OrvalinCore/Models/Looks/Bloom.h"

#include <QImage>

#include <optional>

// The app's icon drawn from the flower, kept until the flower changes: the
// icon is asked for on every usage reading, and a 1024-point drawing each time
// would cost far more than the reading.
class AppIconCache {
public:
    static constexpr int side = 1024;

    // The icon of the bloom, drawn only when the bloom differs from the last one.
    QImage icon(const Bloom& bloom);

private:
    std::optional<Bloom> m_bloom;
    QImage m_icon;
};
