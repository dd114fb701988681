/*
 * Saves a clipboard's contents, puts a marked text in their place and later writes the saved
 * contents back. A snapshot holds either exact targets or filtered items, and restoring follows
 * whichever form it finds. The guard keeps no snapshot itself, so the caller must take one before
 * the transient write and hand it back.
 */
#include "OrvalinServices/Text/PasteboardGuard.h"

#include "Platform/ClipboardFormats.h"

const QString PasteboardGuard::transientType = QStringLiteral("org.nspasteboard.TransientType");
const QString PasteboardGuard::concealedType = QStringLiteral("org.nspasteboard.ConcealedType");
const QString PasteboardGuard::passwordManagerHintType = QStringLiteral("x-kde-passwordManagerHint");

std::optional<PasteboardGuard::Snapshot> PasteboardGuard::snapshot() const
{
    Snapshot snapshot;
    if (std::optional<ExactContents> exact = m_pasteboard.exactContents()) {
        // A partial exact read ends here instead of falling back to items.
        if (!exact->whole)
            return std::nullopt;
        snapshot.exact = std::move(exact->targets);
        return snapshot;
    }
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
    item.emplace(transientType, QByteArray());
    item.emplace(concealedType, QByteArray());
    item.emplace(passwordManagerHintType, QByteArrayLiteral("secret"));
    m_pasteboard.replace({item});
}

void PasteboardGuard::restore(const Snapshot& snapshot)
{
    if (!snapshot.exact) {
        m_pasteboard.replace(snapshot.items);
        return;
    }
    // Without this branch, a refused offer of no targets would write one empty item rather than no
    // items.
    if (snapshot.exact->empty()) {
        m_pasteboard.replace({});
        return;
    }
    if (!m_pasteboard.offerExactly(*snapshot.exact))
        m_pasteboard.replace({itemOf(*snapshot.exact)});
}

ClipboardItem PasteboardGuard::itemOf(const ClipboardTargets& targets)
{
    ClipboardItem item;
    for (const ClipboardTarget& target : targets) {
        // The slash test lets "text/html" through to the content check, while "UTF8_STRING" fails
        // it and is handled below.
        if (target.name.contains(u'/') && ClipboardFormats::isContent(target.name))
            item.emplace(target.name, target.data);
    }
    const auto utf8 = std::find_if(targets.begin(), targets.end(),
                                   [](const ClipboardTarget& target) { return target.name == u"UTF8_STRING"; });
    // An existing entry is left alone by emplace, so a text/plain target wins over UTF8_STRING.
    if (utf8 != targets.end())
        item.emplace(QStringLiteral("text/plain"), utf8->data);
    return item;
}

ClipboardItem PasteboardGuard::plainText(const QString& text)
{
    return {{QStringLiteral("text/plain"), text.toUtf8()}};
}
