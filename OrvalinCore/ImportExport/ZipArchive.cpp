/*
 * Reads entries out of a zip archive held in memory. The end record, found by searching back from
 * the end, leads to the central directory; each directory record gives an entry's sizes and the
 * offset of its local header, and the packed bytes lie behind that header. Both file and
 * fileInPieces go through packedEntry, the first returning everything at once and the second
 * handing it on piece by piece. The directory is walked anew for each lookup, so a caller wanting
 * many entries pays for that every time.
 */
#include "OrvalinCore/ImportExport/ZipArchive.h"

#include <zlib.h>

#include <algorithm>

namespace {

constexpr quint32 endSignature = 0x06054b50;
constexpr quint32 centralSignature = 0x02014b50;
constexpr quint32 localSignature = 0x04034b50;
constexpr qint64 endRecordSize = 22;
// The comment's length is a 16-bit field, so the end record starts within the last 65557 bytes.
constexpr qint64 longestComment = 65535;
constexpr qint64 centralRecordSize = 46;
constexpr qint64 localHeaderSize = 30;
// Inflating starts with a small buffer and grows with the output, so a tiny
// entry that claims a large size allocates only what it really unpacks to.
constexpr qint64 firstInflateBuffer = 64 * 1024;

// The length is subtracted from the size rather than added to the position, so a huge position
// cannot overflow the sum.
bool fits(const QByteArray& bytes, qint64 position, qint64 length)
{
    return position >= 0 && length >= 0 && position <= bytes.size() - length;
}

std::optional<qint64> endRecordPosition(const QByteArray& bytes)
{
    const qint64 lowest = std::max<qint64>(0, bytes.size() - endRecordSize - longestComment);
    // With no comment the first try hits: a 100-byte archive has its end record at 78.
    for (qint64 position = bytes.size() - endRecordSize; position >= lowest; --position) {
        if (ZipArchive::u32(bytes, position) == endSignature)
            return position;
    }
    return std::nullopt;
}

// Both kinds of slash separate, and only a whole part counts: a/../b is refused, a..b is kept.
bool climbsOut(const QString& name)
{
    for (const QStringView piece : QStringView(name).tokenize(u'/')) {
        for (const QStringView part : piece.tokenize(u'\\')) {
            if (part == u"..")
                return true;
        }
    }
    return false;
}

std::optional<ZipArchive::Entry> entryNamed(const QString& name, const QByteArray& archive)
{
    const auto all = ZipArchive::entries(archive);
    if (!all)
        return std::nullopt;
    const auto found = std::find_if(all->begin(), all->end(),
                                    [&](const ZipArchive::Entry& e) { return e.name == name; });
    if (found == all->end())
        return std::nullopt;
    return *found;
}

} // namespace

quint32 ZipArchive::u32(const QByteArray& bytes, qint64 position)
{
    if (!fits(bytes, position, 4))
        return 0;
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData() + position);
    // Each byte is widened first, since shifting a promoted byte by 24 could reach the sign bit of
    // int.
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 ZipArchive::u16(const QByteArray& bytes, qint64 position)
{
    if (!fits(bytes, position, 2))
        return 0;
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData() + position);
    return quint16(p[0] | p[1] << 8);
}

std::optional<std::vector<ZipArchive::Entry>> ZipArchive::entries(const QByteArray& archive)
{
    if (archive.size() < endRecordSize)
        return std::nullopt;
    const auto end = endRecordPosition(archive);
    if (!end)
        return std::nullopt;
    const quint16 count = u16(archive, *end + 10);
    qint64 position = u32(archive, *end + 16);

    std::vector<Entry> list;
    // A damaged record ends the walk, and the entries before it are kept.
    for (quint16 i = 0; i < count; ++i) {
        if (u32(archive, position) != centralSignature || !fits(archive, position, centralRecordSize))
            break;
        const quint16 nameLength = u16(archive, position + 28);
        if (!fits(archive, position + centralRecordSize, nameLength))
            break;
        Entry entry;
        entry.name = QString::fromUtf8(archive.constData() + position + centralRecordSize, nameLength);
        entry.method = u16(archive, position + 10);
        entry.compressed = u32(archive, position + 20);
        entry.size = u32(archive, position + 24);
        entry.offset = u32(archive, position + 42);
        if (!climbsOut(entry.name))
            list.push_back(std::move(entry));
        // Fixed part, name, extra field and comment: with an 11-byte name and nothing else the
        // next record is 57 bytes on. Entries left out are stepped over too.
        position += centralRecordSize + nameLength + u16(archive, position + 30)
            + u16(archive, position + 32);
    }
    return list;
}

std::optional<QStringList> ZipArchive::names(const QByteArray& archive)
{
    const auto all = entries(archive);
    if (!all)
        return std::nullopt;
    QStringList list;
    for (const Entry& entry : *all)
        list << entry.name;
    return list;
}

namespace {

// The entry and its packed bytes, when the archive holds them whole and the
// entry unpacks to no more than `largest`.
std::optional<std::pair<ZipArchive::Entry, QByteArrayView>> packedEntry(const QString& name,
                                                                         const QByteArray& archive, quint32 largest)
{
    const auto entry = entryNamed(name, archive);
    if (!entry || ZipArchive::u32(archive, entry->offset) != localSignature
        || entry->size > std::min(largest, ZipArchive::largestEntry))
        return std::nullopt;
    // The local header has its own name and extra lengths, and the extra one may differ from the
    // directory's. At offset 0, with an 11-byte name and no extra field, the data starts at 41.
    const qint64 dataStart = qint64(entry->offset) + localHeaderSize + ZipArchive::u16(archive, entry->offset + 26)
        + ZipArchive::u16(archive, entry->offset + 28);
    if (!fits(archive, dataStart, entry->compressed))
        return std::nullopt;
    // The view points into the archive, which must outlive it.
    return std::pair(*entry, QByteArrayView(archive.constData() + dataStart, entry->compressed));
}

} // namespace

std::optional<QByteArray> ZipArchive::file(const QString& name, const QByteArray& archive, quint32 largest)
{
    const auto packed = packedEntry(name, archive, largest);
    if (!packed)
        return std::nullopt;
    const auto& [entry, data] = *packed;
    switch (entry.method) {
    case stored:
        return data.toByteArray();
    case deflated:
        return entry.size == 0 ? QByteArray() : inflate(data, entry.size);
    default:
        return std::nullopt;
    }
}

ZipArchive::Unpacked ZipArchive::fileInPieces(const QString& name, const QByteArray& archive, quint32 largest,
                                              const std::function<bool(QByteArrayView)>& take, qsizetype pieceSize)
{
    // Looked up separately because packedEntry gives the same empty answer for an oversized entry
    // as for a damaged one.
    if (const auto entry = entryNamed(name, archive); entry && entry->size > std::min(largest, largestEntry))
        return Unpacked::tooLarge;
    const auto packed = packedEntry(name, archive, largest);
    if (!packed || pieceSize <= 0)
        return Unpacked::unreadable;
    const auto& [entry, data] = *packed;
    if (entry.method == stored) {
        for (qsizetype at = 0; at < data.size(); at += pieceSize) {
            if (!take(data.sliced(at, std::min(pieceSize, data.size() - at))))
                return Unpacked::stopped;
        }
        return Unpacked::whole;
    }
    if (entry.method != deflated || data.size() > qint64(std::numeric_limits<uInt>::max()))
        return Unpacked::unreadable;
    z_stream stream{};
    // The negative window size tells zlib to expect raw DEFLATE data without its own header, which
    // is how zip entries are packed.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return Unpacked::unreadable;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = uInt(data.size());
    QByteArray piece(pieceSize, Qt::Uninitialized);
    // Leaving the loop without setting this counts as a refusal.
    Unpacked outcome = Unpacked::unreadable;
    for (;;) {
        // The same buffer is filled again each round, so a view given to take holds only until
        // take returns.
        stream.next_out = reinterpret_cast<Bytef*>(piece.data());
        stream.avail_out = uInt(piece.size());
        const int status = ::inflate(&stream, Z_NO_FLUSH);
        const qsizetype produced = piece.size() - qsizetype(stream.avail_out);
        // A stream that runs past its recorded size is refused before more is taken.
        if ((status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) || stream.total_out > entry.size)
            break;
        if (produced > 0 && !take(QByteArrayView(piece.constData(), produced))) {
            outcome = Unpacked::stopped;
            break;
        }
        if (status == Z_STREAM_END) {
            if (stream.total_out == entry.size)
                outcome = Unpacked::whole;
            break;
        }
        // No output and no end means the input has run out; going round again would never finish.
        if (produced == 0)
            break;
    }
    // The loop is left only by break, so the stream's memory is freed for each of its outcomes.
    inflateEnd(&stream);
    return outcome;
}

std::optional<QByteArray> ZipArchive::inflate(QByteArrayView data, quint32 size)
{
    if (size > largestEntry || data.size() > qint64(std::numeric_limits<uInt>::max()))
        return std::nullopt;
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = uInt(data.size());

    // One byte beyond the recorded size tells a stream that runs longer.
    const qint64 limit = qint64(size) + 1;
    // 1000 packed bytes claiming 50,000,000 start with 65536 bytes, while a claimed size of 100
    // starts with 101.
    QByteArray out(std::min(limit, std::max(firstInflateBuffer, qint64(data.size()) * 4)),
                   Qt::Uninitialized);
    int status = Z_OK;
    for (;;) {
        // Set again each round, because resize may move the buffer; total_out marks where the next
        // byte goes.
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + stream.total_out);
        stream.avail_out = uInt(out.size() - qint64(stream.total_out));
        status = ::inflate(&stream, Z_NO_FLUSH);
        if (status == Z_STREAM_END || (status != Z_OK && status != Z_BUF_ERROR))
            break;
        // Free space left over means the input ended early, and a full buffer at the limit means
        // the stream runs longer than recorded.
        if (stream.avail_out > 0 || out.size() == limit) {
            status = Z_DATA_ERROR;
            break;
        }
        out.resize(std::min(limit, out.size() * 2));
    }
    const qint64 produced = qint64(stream.total_out);
    inflateEnd(&stream);
    if (status != Z_STREAM_END || produced != qint64(size))
        return std::nullopt;
    out.truncate(produced);
    return out;
}
