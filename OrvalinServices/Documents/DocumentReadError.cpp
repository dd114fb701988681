#include "OrvalinServices/Documents/DocumentReadError.h"

#include "OrvalinServices/Documents/DocumentReader.h"

#include <QCoreApplication>

namespace {

struct DocumentReadErrorText {
    Q_DECLARE_TR_FUNCTIONS(DocumentReader)
};

} // namespace

QString DocumentReadError::message() const
{
    switch (kind) {
    case Kind::linkedElsewhere:
        return DocumentReadErrorText::tr(
                   "\u201C%1\u201D was linked on another computer. Link it again on this computer "
                   "to use it here.")
            .arg(fileName);
    case Kind::notAFile:
        return DocumentReadErrorText::tr("\u201C%1\u201D is not a regular file, so Orvalin does not read it.")
            .arg(fileName);
    case Kind::tooLarge:
        return DocumentReadErrorText::tr("\u201C%1\u201D is larger than %2 MB, so Orvalin does not read it.")
            .arg(fileName)
            .arg(DocumentReader::maximumFileSize / (1024 * 1024));
    case Kind::tooMuchText:
        return DocumentReadErrorText::tr(
                   "\u201C%1\u201D holds more than %2 MB of text, so Orvalin does not read it.")
            .arg(fileName)
            .arg(DocumentReader::longestText / (1024 * 1024));
    case Kind::partTooLarge:
        //: %1 is the document's file name, %2 a number of megabytes
        return DocumentReadErrorText::tr("\u201C%1\u201D unpacks to more than %2 MB, so Orvalin does not read it.")
            .arg(fileName)
            .arg(DocumentReader::largestPart / (1024 * 1024));
    case Kind::mostlyMarkup:
        //: %1 is the document's file name
        return DocumentReadErrorText::tr(
                   "\u201C%1\u201D is mostly formatting around very little text, so Orvalin does not read it.")
            .arg(fileName);
    case Kind::unsupportedKind:
        return DocumentReadErrorText::tr(
                   "\u201C%1\u201D is not a kind of document Orvalin reads. Use Markdown, plain text, "
                   "Word, OpenDocument or rich text.")
            .arg(fileName);
    case Kind::olderWordFormat:
        return DocumentReadErrorText::tr(
                   "\u201C%1\u201D is in the older Word format, which Orvalin cannot read. Save it as "
                   ".docx and link it again.")
            .arg(fileName);
    case Kind::unreadable:
        return DocumentReadErrorText::tr("\u201C%1\u201D could not be read.").arg(fileName);
    case Kind::noText:
        return DocumentReadErrorText::tr("\u201C%1\u201D holds no text.").arg(fileName);
    }
    return {};
}
