#pragma once

#include "Platform/Clipboard.h"

// Keeps the user's clipboard while the app borrows it: everything it held is
// saved first and put back afterwards, type for type, and nothing more (no
// protocol targets or types a toolkit made up).
class PasteboardGuard {
public:
    // Exactly as offered where the desktop can say so, else as items.
    struct Snapshot {
        QList<ClipboardItem> items;
        std::optional<ClipboardTargets> exact;
    };

    // The formats that mark our own passing item, so that clipboard history
    // and clipboard managers leave it out.
    static const QString transientType;
    static const QString concealedType;
    static const QString passwordManagerHintType;

    explicit PasteboardGuard(Clipboard& pasteboard) : m_pasteboard(pasteboard) {}

    // Absent when the clipboard could not be read whole: borrowed, it would
    // come back with less than it held, or empty.
    std::optional<Snapshot> snapshot() const;
    void writeTransient(const QString& text);
    void restore(const Snapshot& snapshot);

    static ClipboardItem plainText(const QString& text);
    // The types of exact contents that name a format, for where they cannot
    // be offered exactly.
    static ClipboardItem itemOf(const ClipboardTargets& targets);

private:
    Clipboard& m_pasteboard;
};
