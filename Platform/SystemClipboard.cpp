#include "Platform/SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

QList<ClipboardItem> SystemClipboard::items() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data)
        return {};
    ClipboardItem item;
    for (const QString& format : data->formats()) {
        if (!isSelectionProtocolTarget(format))
            item.emplace(format, data->data(format));
    }
    if (item.empty())
        return {};
    return {item};
}

void SystemClipboard::replace(const QList<ClipboardItem>& items)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (items.isEmpty()) {
        clipboard->clear(QClipboard::Clipboard);
        return;
    }
    auto* data = new QMimeData;
    for (const ClipboardItem& item : items) {
        for (const auto& [format, bytes] : item) {
            if (!data->hasFormat(format))
                data->setData(format, bytes);
        }
    }
    clipboard->setMimeData(data, QClipboard::Clipboard);
}

bool SystemClipboard::isSelectionProtocolTarget(const QString& format)
{
    static const QStringList targets = {QStringLiteral("TARGETS"), QStringLiteral("MULTIPLE"),
                                        QStringLiteral("TIMESTAMP"), QStringLiteral("SAVE_TARGETS"),
                                        QStringLiteral("DELETE"), QStringLiteral("INSERT_SELECTION"),
                                        QStringLiteral("INSERT_PROPERTY")};
    return targets.contains(format);
}
