#pragma once

#include <QString>

// Which of the formats a clipboard offers are its contents. The X selection
// protocol's own targets (TARGETS, TIMESTAMP, ...) are answered by every owner
// for itself, and Qt offers image types of its own for any image it reads;
// giving those back as contents would offer types the user never copied.
class ClipboardFormats {
public:
    static bool isSelectionProtocolTarget(const QString& format);
    static bool isMadeUpByQt(const QString& format);
    // A text a paste reads.
    static bool isText(const QString& format);
    static bool isContent(const QString& format)
    {
        return !isSelectionProtocolTarget(format) && !isMadeUpByQt(format);
    }
};
