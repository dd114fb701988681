#pragma once

#include <QByteArray>

// Where secrets, ids and nonces come from, so that tests can make them exact.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual QByteArray bytes(qsizetype count) = 0;

    // The system's cryptographically secure generator.
    static RandomSource& system();
};

class SystemRandomSource final : public RandomSource {
public:
    // Never returns predictable bytes: a generator that cannot deliver ends the
    // program instead.
    QByteArray bytes(qsizetype count) override;
};
