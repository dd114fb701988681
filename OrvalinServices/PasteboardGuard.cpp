#include "OrvalinServices/PasteboardGuard.h"

const QString PasteboardGuard::transientType = QStringLiteral("org.nspasteboard.TransientType");
const QString PasteboardGuard::concealedType = QStringLiteral("org.nspasteboard.ConcealedType");
const QString PasteboardGuard::passwordManagerHintType = QStringLiteral("x-kde-passwordManagerHint");

PasteboardGuard::Snapshot PasteboardGuard::snapshot() const
{
    return {m_pasteboard.items()};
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
    m_pasteboard.replace(snapshot.items);
}

ClipboardItem PasteboardGuard::plainText(const QString& text)
{
    return {{QStringLiteral("text/plain"), text.toUtf8()}};
}
