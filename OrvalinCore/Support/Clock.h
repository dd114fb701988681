#pragma once

#include <QDateTime>

// The time source of everything that stamps or compares dates, so that tests
// can set the time exactly.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;

    // The process-wide clock of the system.
    static const Clock& system();
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
};
