#pragma once

#include <QString>

// Why a document gave no text, with the sentence shown to the user.
struct DocumentReadError {
    enum class Kind {
        linkedElsewhere,
        notAFile,
        tooLarge,
        // A small file whose text would be far larger than the file.
        tooMuchText,
        // A Word or OpenDocument file whose text part unpacks past its bound.
        partTooLarge,
        // Markup far beyond the text it holds: millions of empty elements.
        mostlyMarkup,
        unsupportedKind,
        olderWordFormat,
        unreadable,
        noText,
    };

    Kind kind;
    // The document's file name, which every message names.
    QString fileName;

    QString message() const;

    bool operator==(const DocumentReadError&) const = default;
};
