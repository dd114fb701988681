#pragma once

#include "OrvalinServices/Documents/DocumentReadError.h"
#include "OrvalinServices/Documents/LocalDocumentLinks.h"

#include "OrvalinCore/Models/Vanels/LinkedDocument.h"

#include <QString>

#include <optional>
#include <variant>

// A document's plain text, or why there is none.
using DocumentText = std::variant<QString, DocumentReadError>;

// Links a vanel to a document on disk and reads the document's plain text:
// Markdown and plain text, Word, OpenDocument and rich text, by extension in
// any case. A linked document is read only when it was linked on this
// computer; any file is read only when it is a regular file within the size
// bound. Reads are synchronous and never block on a FIFO or a device; they
// take time and memory in step with the file, since its text is bounded too.
class DocumentReader {
public:
    static constexpr qint64 maximumFileSize = 8 * 1024 * 1024;
    // In UTF-16 units: about what the largest plain text file holds.
    static constexpr qsizetype longestText = maximumFileSize;
    // The XML part of a Word or OpenDocument file, unpacked: room for the
    // markup around a long text, far less than a small packed file can claim.
    static constexpr quint32 largestPart = 4 * maximumFileSize;

    explicit DocumentReader(LocalDocumentLinks links = LocalDocumentLinks());

    // The link to store for a file the user chose here; it is recorded as
    // linked on this computer, unless `error` comes back set. No bookmark is
    // made: links go by path.
    LinkedDocument link(const QString& path, std::optional<StoreFileError>* error = nullptr) const;

    DocumentText read(const LinkedDocument& document) const;
    // The text, or nothing for every kind of failure.
    std::optional<QString> text(const LinkedDocument& document) const;

    // A file the user picked just now, such as one to import.
    static DocumentText readFile(const QString& path);
    static std::optional<QString> textAt(const QString& path);

    // Line ends unified (CR LF, CR, U+2028, U+2029, form feed become LF),
    // object replacement characters removed, trailing white space dropped.
    static QString normalized(QString text);

private:
    LocalDocumentLinks m_links;
};
