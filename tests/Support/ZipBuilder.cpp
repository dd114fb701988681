/*
 * Writes zip archives field by field into byte arrays. For each member build() appends a local
 * header, the name and the data to the archive and a matching entry to a separate directory, then
 * closes with the directory, the end record and the comment. The docx and xlsx helpers only wrap
 * XML into members and pass them to build(). Recorded sizes and methods that differ from the truth
 * go into both headers alike, while the data itself stays as it is.
 */
#include "tests/Support/ZipBuilder.h"

#include <QtEndian>

#include <zlib.h>

namespace {

// Zip fields are little-endian, so 0x0102 goes out as the bytes 02 01 on any host.
void put16(QByteArray& out, quint16 value)
{
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 2);
}

void put32(QByteArray& out, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

} // namespace

QByteArray ZipBuilder::deflateRaw(const QByteArray& contents)
{
    z_stream stream{};
    // Negative window bits give a raw deflate stream without zlib's header and checksum, the form
    // zip expects for method 8.
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound() gives room enough for the whole input in a single Z_FINISH call; the buffer
    // is cut to the bytes really written afterwards.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(contents.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(contents.constData()));
    stream.avail_in = uInt(contents.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

QByteArray ZipBuilder::build(const std::vector<ZipMember>& members, const QByteArray& comment)
{
    QByteArray archive;
    QByteArray directory;
    for (const ZipMember& member : members) {
        const QByteArray name = member.name.toUtf8();
        const QByteArray data = member.deflated ? deflateRaw(member.contents) : member.contents;
        // An override changes only the label: a member with `deflated` true and method 0 still
        // carries compressed bytes.
        const quint16 method = member.method.value_or(member.deflated ? 8 : 0);
        // Zip takes the checksum over the uncompressed contents, so it is computed from them and
        // not from `data`.
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(member.contents.constData()),
                                          uInt(member.contents.size())));
        const quint32 compressed = member.recordedCompressedSize.value_or(quint32(data.size()));
        const quint32 size = member.recordedSize.value_or(quint32(member.contents.size()));
        // Must be read before the header is appended, since the directory points at the header's
        // first byte. A first member with a 5-byte name and 10 bytes of data puts the second at 30
        // + 5 + 10 = 45.
        const quint32 offset = quint32(archive.size());

        put32(archive, 0x04034b50);
        for (quint16 field : {quint16(20), quint16(0), method, quint16(0), quint16(0)})
            put16(archive, field);
        for (quint32 field : {crc, compressed, size})
            put32(archive, field);
        put16(archive, quint16(name.size()));
        put16(archive, 0);
        archive += name + data;

        // The directory entry repeats the local values, then adds the fields only it has, ending
        // with the offset and the name.
        put32(directory, 0x02014b50);
        for (quint16 field : {quint16(20), quint16(20), quint16(0), method, quint16(0), quint16(0)})
            put16(directory, field);
        for (quint32 field : {crc, compressed, size})
            put32(directory, field);
        for (quint16 field : {quint16(name.size()), quint16(0), quint16(0), quint16(0), quint16(0)})
            put16(directory, field);
        put32(directory, 0);
        put32(directory, offset);
        directory += name;
    }
    // Taken before the directory is appended, because the end record has to say where it starts.
    const quint32 directoryOffset = quint32(archive.size());
    archive += directory;
    put32(archive, 0x06054b50);
    for (quint16 field : {quint16(0), quint16(0), quint16(members.size()), quint16(members.size())})
        put16(archive, field);
    put32(archive, quint32(directory.size()));
    put32(archive, directoryOffset);
    put16(archive, quint16(comment.size()));
    return archive + comment;
}

QByteArray ZipBuilder::docx(const QString& bodyXml)
{
    // The body goes in as it is, so the caller must pass well-formed, escaped XML.
    const QString document = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        "<w:body>%1<w:sectPr/></w:body></w:document>").arg(bodyXml);
    return build({{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                  {QStringLiteral("word/document.xml"), document.toUtf8()}});
}

QByteArray ZipBuilder::xlsx(const QString& sheetRowsXml, const std::optional<QString>& sharedStringsXml,
                            const QString& sheetName)
{
    // The workbook part does not list its sheets; `sheetName` is the path of the sheet's part in
    // the archive, not a title.
    std::vector<ZipMember> members{
        {QStringLiteral("[Content_Types].xml"), "<Types/>"},
        {QStringLiteral("xl/workbook.xml"), "<workbook/>"},
        {sheetName, QStringLiteral("<worksheet><sheetData>%1</sheetData></worksheet>").arg(sheetRowsXml).toUtf8()},
    };
    // An empty text still adds a part with an empty table; only an absent value leaves the part
    // out.
    if (sharedStringsXml) {
        members.push_back({QStringLiteral("xl/sharedStrings.xml"),
                           QStringLiteral("<sst>%1</sst>").arg(*sharedStringsXml).toUtf8()});
    }
    return build(members);
}
