#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// A minimal reader of zip archives held in memory, enough for the XML parts of
// Word and Excel files: stored and deflated entries, no Zip64, no encryption.
// An archive is outside data: every size in it is checked before it is used.
class ZipArchive {
public:
    struct Entry {
        QString name;
        quint16 method = 0;
        quint32 compressed = 0;
        quint32 size = 0;
        quint32 offset = 0;
    };

    // The largest unpacked entry read; it bounds what inflating allocates.
    static constexpr quint32 largestEntry = 64 * 1024 * 1024;
    static constexpr quint16 stored = 0;
    static constexpr quint16 deflated = 8;

    // Entry names in directory order; absent when there is no readable directory.
    static std::optional<QStringList> names(const QByteArray& archive);
    // The unpacked bytes of the first entry of exactly that name, when they
    // are no more than `largest`.
    static std::optional<QByteArray> file(const QString& name, const QByteArray& archive,
                                          quint32 largest = largestEntry);

    enum class Unpacked { whole, stopped, tooLarge, unreadable };
    // The same entry's bytes handed on as they are unpacked, a piece at a
    // time, so that a reader that has seen enough stops the unpacking; a
    // piece holds at most `pieceSize` bytes. `whole` only when the entry
    // unpacked to exactly its recorded size; `tooLarge` when that size is
    // over `largest`, and nothing is unpacked.
    static Unpacked fileInPieces(const QString& name, const QByteArray& archive, quint32 largest,
                                 const std::function<bool(QByteArrayView)>& take, qsizetype pieceSize = 256 * 1024);

    // Entries whose names climb out of the archive with ".." are left out.
    static std::optional<std::vector<Entry>> entries(const QByteArray& archive);
    // Little-endian numbers; 0 when they do not lie wholly inside the bytes.
    static quint32 u32(const QByteArray& bytes, qint64 position);
    static quint16 u16(const QByteArray& bytes, qint64 position);

    // Raw DEFLATE data that must unpack to exactly `size` bytes: never more is
    // produced, and a stream that is cut short or runs longer is refused.
    static std::optional<QByteArray> inflate(QByteArrayView data, quint32 size);
};
