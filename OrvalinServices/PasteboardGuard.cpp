/*
 * Saves what the clipboard holds, replaces it with marked text and can put the saved items back.
 * The snapshot has to be taken before `writeTransient`, which replaces the whole content.
 */
#include "OrvalinServices/PasteboardGuard.h"

#include "Platform/ClipboardFormats.h"

const QString PasteboardGuard::transientType = QStringLiteral("org.nspasteboard.TransientType");
const QString PasteboardGuard::concealedType = QStringLiteral("org.nspasteboard.ConcealedType");
const QString PasteboardGuard::passwordManagerHintType = QStringLiteral("x-kde-passwordManagerHint");

PasteboardGuard::Snapshot PasteboardGuard::snapshot() const
{
    Snapshot snapshot;
    // `item` is a copy, so dropping its non-content formats leaves the clipboard as it is.
    for (ClipboardItem item : m_pasteboard.items()) {
        std::erase_if(item, [](const auto& entry) { return !ClipboardFormats::isContent(entry.first); });
        if (!item.empty())
            snapshot.items.append(std::move(item));
    }
    return snapshot;
}

void PasteboardGuard::writeTransient(const QString& text)
{
    ClipboardItem item = plainText(text);
    // Clipboard managers that honour these markers keep the text out of their history. The first
    // two count by being present; KDE's is read by its value.
    item.emplace(transientType, QByteArray());
    item.emplace(concealedType, QByteArray());
    item.emplace(passwordManagerHintType, QByteArrayLiteral("secret"));
    m_pasteboard.replace({item});
}

void PasteboardGuard::restore(const Snapshot& snapshot)
{
    m_pasteboard.replace(snapshot.items);
}

ClipboardItem PasteboardGuard::plainText(const QString& text)
{
    return {{QStringLiteral("text/plain"), text.toUtf8()}};
}
