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
    for (const QString& format : data->formats())
        item.emplace(format, data->data(format));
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
