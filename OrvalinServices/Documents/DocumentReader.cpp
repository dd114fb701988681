#include "OrvalinServices/Documents/DocumentReader.h"

#include "OrvalinServices/Documents/OpenDocumentText.h"
#include "OrvalinServices/Documents/RtfText.h"

#include "OrvalinCore/ImportExport/DocxParagraphs.h"
#include "OrvalinCore/ImportExport/PromptImport.h"
#include "OrvalinCore/ImportExport/ZipArchive.h"
#include "OrvalinCore/Support/TextRules.h"

#include <QFileInfo>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

using Kind = DocumentReadError::Kind;
using FileBytes = std::variant<QByteArray, Kind>;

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
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return Kind::unreadable;
        if (count == 0)
            return bytes;
        bytes.append(buffer, count);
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

std::optional<QString> zipPartText(const QString& part, const QByteArray& archive)
{
    const auto bytes = ZipArchive::file(part, archive, DocumentReader::largestPart);
    return bytes ? PromptImport::decode(*bytes) : std::nullopt;
}

std::optional<QString> wordText(const QByteArray& archive)
{
    const auto xml = zipPartText(QStringLiteral("word/document.xml"), archive);
    if (!xml)
        return std::nullopt;
    QStringList lines;
    for (const DocxParagraphs::Paragraph& paragraph : DocxParagraphs::read(*xml, DocumentReader::longestText))
        lines << paragraph.text;
    return lines.join(u'\n');
}

std::optional<QString> openDocumentText(const QByteArray& archive)
{
    const auto xml = zipPartText(QStringLiteral("content.xml"), archive);
    return xml ? std::optional(OpenDocumentText::plainText(*xml, DocumentReader::longestText)) : std::nullopt;
}

std::optional<QString> plainText(const QString& extension, const QByteArray& bytes)
{
    if (isTextExtension(extension))
        return PromptImport::decode(bytes);
    if (extension == u"docx")
        return wordText(bytes);
    if (extension == u"odt")
        return openDocumentText(bytes);
    return RtfText::plainText(bytes);
}

DocumentReadError failure(Kind kind, const QString& path)
{
    return {kind, LinkedDocument{path, std::nullopt}.fileName()};
}

} // namespace

DocumentReader::DocumentReader(LocalDocumentLinks links) : m_links(std::move(links)) {}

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
    const QString extension = QFileInfo(path).suffix().toLower();
    if (!LinkedDocument::fileExtensions().contains(extension))
        return failure(Kind::unsupportedKind, path);
    if (extension == u"doc")
        return failure(Kind::olderWordFormat, path);
    // A rich-text bundle is a folder holding the text as TXT.rtf.
    const QString filePath = extension == u"rtfd" ? path + QStringLiteral("/TXT.rtf") : path;
    const FileBytes bytes = readRegularFile(filePath);
    if (const auto* kind = std::get_if<Kind>(&bytes))
        return failure(*kind, path);
    const auto text = plainText(extension, std::get<QByteArray>(bytes));
    if (!text)
        return failure(Kind::unreadable, path);
    if (text->size() > longestText)
        return failure(Kind::tooMuchText, path);
    const QString clean = normalized(*text);
    if (clean.isEmpty())
        return failure(Kind::noText, path);
    return clean;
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
    text.remove(QChar(0xFFFC));
    return TextRules::trimmedEnd(text, TextRules::isAnySpace);
}
