/*
 * Turns a document's path into normalized text or an error saying why there is none. A read first
 * asks whether the path was linked on this computer; readFile then goes by the extension, loads
 * the bytes of a regular file and hands them to the matching format's reader. Inside, a refusal
 * travels as a bare Kind, and readFile adds the file name. Bounds apply along the way: to the
 * file's bytes, an unpacked part, its markup and the final text. The Later calls do the same work
 * on the global thread pool and answer through the application's event loop.
 */
#include "OrvalinServices/Documents/DocumentReader.h"

#include "OrvalinServices/Documents/OpenDocumentText.h"
#include "OrvalinServices/Documents/RtfText.h"

#include "OrvalinCore/ImportExport/DocxParagraphs.h"
#include "OrvalinCore/ImportExport/PromptImport.h"
#include "OrvalinCore/ImportExport/XmlPieces.h"
#include "OrvalinCore/ImportExport/ZipArchive.h"
#include "OrvalinCore/Support/TextRules.h"
#include "OrvalinCore/Support/UnicodeText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QStringDecoder>
#include <QThreadPool>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

using Kind = DocumentReadError::Kind;
using FileBytes = std::variant<QByteArray, Kind>;

std::variant<QString, Kind> optionalText(const std::optional<QString>& text)
{
    if (!text)
        return Kind::unreadable;
    return *text;
}

bool isTextExtension(const QString& extension)
{
    static const QStringList text{QStringLiteral("md"), QStringLiteral("markdown"), QStringLiteral("txt"),
                                  QStringLiteral("text")};
    return text.contains(extension);
}

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Reads to one byte past the bound, so that a file that grew since fstat is
// still caught.
FileBytes readAll(int fd)
{
    QByteArray bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the call before it read anything, so trying again loses no bytes.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return Kind::unreadable;
        if (count == 0)
            return bytes;
        bytes.append(buffer, count);
        // Tested after each chunk of at most 65536 bytes, so memory stays within the bound plus
        // one chunk; a file of exactly the bound passes.
        if (bytes.size() > DocumentReader::maximumFileSize)
            return Kind::tooLarge;
    }
}

// The status is looked at before opening, so that opening has no effect on a
// device, and again on the open file, which is the one that gets read.
FileBytes readRegularFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::stat(native.constData(), &status) != 0)
        return Kind::unreadable;
    if (!S_ISREG(status.st_mode))
        return Kind::notAFile;
    // The path may have been replaced since stat: O_NONBLOCK keeps the open from waiting on a
    // pipe, and O_NOCTTY keeps a terminal from becoming the controlling one. O_CLOEXEC keeps the
    // descriptor out of programs started meanwhile.
    const Descriptor file(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return Kind::unreadable;
    if (::fstat(file.get(), &status) != 0)
        return Kind::unreadable;
    if (!S_ISREG(status.st_mode))
        return Kind::notAFile;
    if (status.st_size > DocumentReader::maximumFileSize)
        return Kind::tooLarge;
    return readAll(file.get());
}

// The encoding of a part, told by its byte-order mark as PromptImport::decode
// tells it; a part that is not UTF-8 is read again as ISO Latin 1.
QStringConverter::Encoding encodingOf(QByteArrayView start)
{
    if (start.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    if (start.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    return QStringConverter::Utf8;
}

// An XML part handed to a reader as it is unpacked and decoded, a piece of
// whole tags at a time. The reader stops it once it has enough text; the
// part is refused once its markup outgrows the text it gave, so that a small
// file of millions of empty elements costs no more than its text is worth.
// The part's bytes are not in the encoding it was read in.
struct NotThatEncoding {};

// Gives back the fed reader, a refusal, or NotThatEncoding. The last asks the caller to start
// again with a fresh reader, since this one may already hold text from the failed attempt.
template <class Reader>
std::variant<Reader, Kind, NotThatEncoding> readPart(const QString& part, const QByteArray& archive, Reader reader,
                                                     std::optional<QStringConverter::Encoding> encoding = std::nullopt)
{
    std::optional<QStringDecoder> decoder;
    XmlPieces pieces;
    qsizetype read = 0;
    std::optional<Kind> refused;
    const auto take = [&](const QString& piece) {
        if (!UnicodeText::isWellFormed(piece)) {
            refused = Kind::unreadable;
            return false;
        }
        read += piece.size();
        const bool wantsMore = reader.feed(piece);
        const qsizetype text = reader.textLength();
        // Counted in UTF-16 units, not bytes. With no text yet, the part is refused once its
        // markup passes markupBeforeText; each character of text then raises the allowance by
        // markupPerCharacter.
        if (read - text > DocumentReader::markupBeforeText + DocumentReader::markupPerCharacter * text) {
            refused = Kind::mostlyMarkup;
            return false;
        }
        // A reader that wants no more is not a refusal: the part counts as read, and readFile
        // measures the text it gave against longestText.
        return wantsMore;
    };
    bool undecodable = false;
    const ZipArchive::Unpacked unpacked =
        ZipArchive::fileInPieces(part, archive, DocumentReader::largestPart, [&](QByteArrayView bytes) {
            // The encoding is chosen once, from the first bytes. The same decoder then serves the
            // whole part, so a character split between two chunks is put together.
            if (!decoder)
                decoder.emplace(encoding.value_or(encodingOf(bytes)));
            const QString text = decoder->decode(bytes);
            undecodable = decoder->hasError();
            return !undecodable && pieces.add(text, take);
        });
    // Comes before the status, because unpacking that was stopped by a decoding error would
    // otherwise pass for a reader that had enough.
    if (undecodable)
        return NotThatEncoding{};
    // Only a part unpacked to its end gets its last piece fed. That piece can be refused too, so
    // the refusal is looked at afterwards.
    if (unpacked == ZipArchive::Unpacked::whole)
        pieces.finish(take);
    if (refused)
        return *refused;
    switch (unpacked) {
    case ZipArchive::Unpacked::tooLarge:
        return Kind::partTooLarge;
    case ZipArchive::Unpacked::unreadable:
        return Kind::unreadable;
    case ZipArchive::Unpacked::whole:
    case ZipArchive::Unpacked::stopped:
        break;
    }
    return reader;
}

// UTF-8 or UTF-16 by the part's mark, else, when it is not UTF-8, ISO Latin 1
// from the start again, as PromptImport::decode reads a part.
template <class Reader>
std::variant<Reader, Kind> readPartText(const QString& part, const QByteArray& archive, qsizetype longestText)
{
    auto read = readPart(part, archive, Reader(longestText));
    if (std::holds_alternative<NotThatEncoding>(read))
        read = readPart(part, archive, Reader(longestText), QStringConverter::Latin1);
    if (Reader* reader = std::get_if<Reader>(&read))
        return std::move(*reader);
    if (const Kind* kind = std::get_if<Kind>(&read))
        return *kind;
    return Kind::unreadable;
}

using PartText = std::variant<QString, Kind>;

PartText wordText(const QByteArray& archive)
{
    auto read = readPartText<DocxParagraphs::Reader>(QStringLiteral("word/document.xml"), archive,
                                                     DocumentReader::longestText);
    if (const Kind* kind = std::get_if<Kind>(&read))
        return *kind;
    QStringList lines;
    for (const DocxParagraphs::Paragraph& paragraph : std::get<DocxParagraphs::Reader>(read).finish())
        lines << paragraph.text;
    return lines.join(u'\n');
}

PartText openDocumentText(const QByteArray& archive)
{
    auto read = readPartText<OpenDocumentText::Reader>(QStringLiteral("content.xml"), archive,
                                                       DocumentReader::longestText);
    if (const Kind* kind = std::get_if<Kind>(&read))
        return *kind;
    return std::get<OpenDocumentText::Reader>(read).finish();
}

PartText plainText(const QString& extension, const QByteArray& bytes)
{
    if (isTextExtension(extension))
        return optionalText(PromptImport::decode(bytes));
    if (extension == u"docx")
        return wordText(bytes);
    if (extension == u"odt")
        return openDocumentText(bytes);
    // Whatever is left is read as rich text. A new entry in LinkedDocument::fileExtensions
    // therefore needs its own branch above, and extensions must arrive in lower case, as readFile
    // passes them.
    return optionalText(RtfText::plainText(bytes));
}

DocumentReadError failure(Kind kind, const QString& path)
{
    return {kind, LinkedDocument{path, std::nullopt}.fileName()};
}

} // namespace

DocumentReader::DocumentReader(LocalDocumentLinks links) : m_links(std::move(links)) {}

const QStringList& DocumentReader::readExtensions()
{
    static const QStringList extensions = [] {
        QStringList read = LinkedDocument::fileExtensions();
        // The older Word format stays a known extension, so that readFile can answer with
        // olderWordFormat instead of unsupportedKind, but it is not offered as readable.
        read.removeAll(QStringLiteral("doc"));
        return read;
    }();
    return extensions;
}

// The link comes back even when recording it failed, so a caller that cares must pass `error`. It
// carries the normalized key, the form under which the path was recorded.
LinkedDocument DocumentReader::link(const QString& path, std::optional<StoreFileError>* error) const
{
    const QString absolute = LocalDocumentLinks::key(path);
    const auto recorded = m_links.add(absolute);
    if (error)
        *error = recorded;
    return {absolute, std::nullopt};
}

DocumentText DocumentReader::read(const LinkedDocument& document) const
{
    // Only this way in asks about links; readFile, readFileLater and textAt read the path they are
    // given.
    if (!m_links.contains(document.path))
        return failure(Kind::linkedElsewhere, document.path);
    return readFile(document.path);
}

std::optional<QString> DocumentReader::text(const LinkedDocument& document) const
{
    const DocumentText result = read(document);
    if (const auto* text = std::get_if<QString>(&result))
        return *text;
    return std::nullopt;
}

DocumentText DocumentReader::readFile(const QString& path)
{
    // Only the last suffix counts, in lower case: "Notes.v2.DOCX" gives "docx". Names that cannot
    // be read are turned away here before the disk is touched.
    const QString extension = QFileInfo(path).suffix().toLower();
    if (!LinkedDocument::fileExtensions().contains(extension))
        return failure(Kind::unsupportedKind, path);
    if (extension == u"doc")
        return failure(Kind::olderWordFormat, path);
    // A rich-text bundle is a folder holding the text as TXT.rtf.
    const QString filePath = extension == u"rtfd" ? path + QStringLiteral("/TXT.rtf") : path;
    const FileBytes bytes = readRegularFile(filePath);
    // Names `path` rather than `filePath`, so an error in a bundle shows the folder's name and not
    // TXT.rtf.
    if (const auto* kind = std::get_if<Kind>(&bytes))
        return failure(*kind, path);
    const auto read = plainText(extension, std::get<QByteArray>(bytes));
    if (const auto* kind = std::get_if<Kind>(&read))
        return failure(*kind, path);
    const QString* text = &std::get<QString>(read);
    // Measured before normalizing, so blank space that would be trimmed counts towards the bound.
    if (text->size() > longestText)
        return failure(Kind::tooMuchText, path);
    const QString clean = normalized(*text);
    if (clean.isEmpty())
        return failure(Kind::noText, path);
    return clean;
}

namespace {

void readOnPool(std::function<DocumentText()> read, QObject* context, DocumentReader::Read done)
{
    QThreadPool::globalInstance()->start([read = std::move(read), guard = QPointer<QObject>(context),
                                          done = std::move(done)] {
        DocumentText text = read();
        // Queued to the application object, so `done` runs on its thread and from its event loop.
        // The guard is tested there, just before the call: a context destroyed meanwhile drops the
        // answer, though the read itself still runs to its end.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, done, text = std::move(text)]() mutable {
                if (guard)
                    done(std::move(text));
            },
            Qt::QueuedConnection);
    });
}

} // namespace

void DocumentReader::readLater(const LinkedDocument& document, QObject* context, Read done) const
{
    // Works on a copy of the reader, as this one may be gone before the pool gets to the task.
    readOnPool([reader = *this, document] { return reader.read(document); }, context, std::move(done));
}

void DocumentReader::readFileLater(const QString& path, QObject* context, Read done)
{
    readOnPool([path] { return readFile(path); }, context, std::move(done));
}

std::optional<QString> DocumentReader::textAt(const QString& path)
{
    const DocumentText result = readFile(path);
    if (const auto* text = std::get_if<QString>(&result))
        return *text;
    return std::nullopt;
}

QString DocumentReader::normalized(QString text)
{
    text = TextRules::unifiedLineEnds(std::move(text));
    text.replace(QChar(0x2028), u'\n');
    text.replace(QChar(0x2029), u'\n');
    text.replace(QChar(0x000C), u'\n');
    // Object placeholders go before the trimming; one at the very end would otherwise shield the
    // spaces before it. So "a", U+2028, "b", a space and U+FFFC become "a" and "b" on two lines
    // with nothing after.
    text.remove(QChar(0xFFFC));
    return TextRules::trimmedEnd(text, TextRules::isAnySpace);
}
