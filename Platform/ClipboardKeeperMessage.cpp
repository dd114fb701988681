/*
 * Packs selection contents into one message and unpacks them on the other side. An 8-byte
 * big-endian length comes first, so the reader knows how much to expect while the stream stays
 * open: contents of 300 bytes start with 00 00 00 00 00 00 01 2C.
 */
#include "Platform/ClipboardKeeperMessage.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace {

// Fixed for both directions, so that the layout does not depend on the Qt in use.
constexpr QDataStream::Version keeperStreamVersion = QDataStream::Qt_6_0;

} // namespace

QByteArray ClipboardKeeperMessage::encode(const ClipboardTargets& targets)
{
    QByteArray contents;
    QDataStream out(&contents, QIODevice::WriteOnly);
    out.setVersion(keeperStreamVersion);
    out << quint32(targets.size());
    for (const ClipboardTarget& target : targets)
        out << target.name << target.type << qint32(target.format) << target.data;
    QByteArray message(headerSize, Qt::Uninitialized);
    qToBigEndian(quint64(contents.size()), message.data());
    return message + contents;
}

std::optional<qint64> ClipboardKeeperMessage::contentsSize(const QByteArray& header)
{
    if (header.size() != headerSize)
        return std::nullopt;
    // Compared while unsigned: a value past the signed range would turn negative and slip under
    // the limit.
    const quint64 size = qFromBigEndian<quint64>(header.constData());
    if (size > quint64(maximumSize))
        return std::nullopt;
    return qint64(size);
}

std::optional<ClipboardTargets> ClipboardKeeperMessage::decode(const QByteArray& contents)
{
    QDataStream in(contents);
    in.setVersion(keeperStreamVersion);
    quint32 count = 0;
    in >> count;
    ClipboardTargets targets;
    // Stops at the first failed read, so a count larger than the data does not run on.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        ClipboardTarget target;
        qint32 format = 0;
        in >> target.name >> target.type >> format >> target.data;
        target.format = format;
        targets.push_back(std::move(target));
    }
    // Left-over bytes refuse the message as well.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return targets;
}
