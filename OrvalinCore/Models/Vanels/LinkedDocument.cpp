/*
 * Works out a linked file's name from the path text alone, and builds the extension list and the
 * JSON field table once each, on first use.
 */
#include "OrvalinCore/Models/Vanels/LinkedDocument.h"

QString LinkedDocument::fileName() const
{
    // A path that ends in a slash names its last folder.
    qsizetype end = path.size();
    // "/Docs/Note.rtfd/" loses its last slash and so yields "Note.rtfd". Stopping at one character
    // keeps the root "/" from becoming empty.
    while (end > 1 && path[end - 1] == u'/')
        --end;
    const QStringView trimmed = QStringView(path).left(end);
    const qsizetype slash = trimmed.lastIndexOf(u'/');
    // Without a slash the whole text is the name, so an empty path gives an empty name.
    if (slash < 0 || trimmed.size() == 1)
        return trimmed.toString();
    return trimmed.mid(slash + 1).toString();
}

const QStringList& LinkedDocument::fileExtensions()
{
    static const QStringList extensions{
        QStringLiteral("docx"), QStringLiteral("doc"), QStringLiteral("rtf"),
        QStringLiteral("rtfd"), QStringLiteral("odt"), QStringLiteral("md"),
        QStringLiteral("markdown"), QStringLiteral("txt"), QStringLiteral("text"),
    };
    return extensions;
}

const JsonRecord<LinkedDocument>& LinkedDocument::jsonRecord()
{
    static const JsonRecord<LinkedDocument> record = JsonRecord<LinkedDocument>()
        .field("path", &LinkedDocument::path)
        .field("bookmark", &LinkedDocument::bookmark);
    return record;
}
