#pragma once

#include "OrvalinCore/Support/Clock.h"

// One moment for every run, so that a crash replays exactly.
class FixedClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC); }
};
