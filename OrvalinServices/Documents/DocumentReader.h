#pragma once

#include "OrvalinServices/Documents/DocumentReadError.h"
#include "OrvalinServices/Documents/LocalDocumentLinks.h"

#include "OrvalinCore/Models/Vanels/LinkedDocument.h"

#include <QString>
#include <QStringList>

class QObject;

#include <functional>
#include <optional>
#include <variant>

// A document's plain text, or why there is none.
using DocumentText = std::variant<QString, DocumentReadError>;

// Links a vanel to a document on disk and reads the document's plain text:
// Markdown and plain text, Word, OpenDocument and rich text, by extension in
// any case. A linked document is read only when it was linked on this
// computer; any file is read only when it is a regular file within the size
// bound. Reads never block on a FIFO or a device, and take time and memory in
// step with the text they give; the ...Later reads run off the caller's
// thread, so that not even that holds up an event loop.
class DocumentReader {
public:
    static constexpr qint64 maximumFileSize = 8 * 1024 * 1024;
    // In UTF-16 units: about what the largest plain text file holds.
    static constexpr qsizetype longestText = maximumFileSize;
    // The XML part of a Word or OpenDocument file, unpacked: room for the
    // markup around a long text, far less than a small packed file can claim.
    static constexpr quint32 largestPart = 4 * maximumFileSize;
    // The markup such a part may hold around its text: this much before any
    // text, and this much more for each character of text. Past it the part
    // is refused as it is read, so that a read costs time in step with the
    // text it gives, whatever the part holds besides.
    static constexpr qsizetype markupBeforeText = 1024 * 1024;
    static constexpr qsizetype markupPerCharacter = 256;

    explicit DocumentReader(LocalDocumentLinks links = LocalDocumentLinks());

    // The kinds it reads, as a file chooser offers them: the older Word
    // format is known only to be refused.
    static const QStringList& readExtensions();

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

    // The same reads on a thread of Qt's pool; `done` runs on the main thread,
    // unless `context` is destroyed first.
    using Read = std::function<void(DocumentText)>;
    void readLater(const LinkedDocument& document, QObject* context, Read done) const;
    static void readFileLater(const QString& path, QObject* context, Read done);

    // Line ends unified (CR LF, CR, U+2028, U+2029, form feed become LF),
    // object replacement characters removed, trailing white space dropped.
    static QString normalized(QString text);

private:
    LocalDocumentLinks m_links;
};
