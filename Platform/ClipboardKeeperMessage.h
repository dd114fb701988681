#pragma once

#include "Platform/ClipboardTargets.h"

#include <QByteArray>

#include <optional>

// What the app hands its clipboard keeper on standard input: the contents of
// a selection, type for type, after a header that gives their size.
class ClipboardKeeperMessage {
public:
    static constexpr qsizetype headerSize = 8;
    // Past this a message is refused: nobody copies more.
    static constexpr qint64 maximumSize = qint64(512) * 1024 * 1024;

    static QByteArray encode(const ClipboardTargets& targets);
    // The size of the contents after the header; absent when it is out of
    // bounds.
    static std::optional<qint64> contentsSize(const QByteArray& header);
    static std::optional<ClipboardTargets> decode(const QByteArray& contents);
};
