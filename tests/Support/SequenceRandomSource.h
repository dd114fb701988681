#pragma once

#include "OrvalinCore/Support/RandomSource.h"

#include <vector>

// Hands out bytes that count up from `first` by `step` (0 repeats one byte) and
// records the size of every request.
class SequenceRandomSource final : public RandomSource {
public:
    explicit SequenceRandomSource(unsigned char first = 0, int step = 1)
        : m_next(first), m_step(step) {}

    QByteArray bytes(qsizetype count) override
    {
        m_requests.push_back(count);
        QByteArray out;
        for (qsizetype i = 0; i < count; ++i) {
            out.append(static_cast<char>(m_next));
            m_next = static_cast<unsigned char>(m_next + m_step);
        }
        return out;
    }

    const std::vector<qsizetype>& requests() const { return m_requests; }

private:
    unsigned char m_next;
    int m_step;
    std::vector<qsizetype> m_requests;
};
