#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// Takes choices from the front of one fuzz input and leaves the rest as the
// document under test. An input that runs out gives zeros, so every input is usable.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : m_bytes(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)))
    {
    }

    quint8 takeByte()
    {
        if (m_position >= m_bytes.size())
            return 0;
        return static_cast<quint8>(m_bytes.at(m_position++));
    }

    // One of `count` choices.
    int choose(int count) { return takeByte() % count; }

    // A deep copy: the fuzzer's buffer does not outlive the call.
    QByteArray rest() const { return QByteArray(m_bytes.constData() + m_position, m_bytes.size() - m_position); }
    QString restText() const { return QString::fromUtf8(rest()); }

private:
    QByteArray m_bytes;
    qsizetype m_position = 0;
};
