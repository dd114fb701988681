#include "Platform/SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

// Qt learns of another program's copy from the X server's selection events
// and reports it, as it reports our own writes, through `changed`.
SystemClipboard::SystemClipboard()
    : m_counting(QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed,
                                  [this](QClipboard::Mode mode) {
                                      if (mode == QClipboard::Clipboard)
                                          ++m_changes;
                                  }))
{
}

SystemClipboard::~SystemClipboard()
{
    QObject::disconnect(m_counting);
}

QStringList SystemClipboard::formats() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    return data ? data->formats() : QStringList();
}

std::optional<QString> SystemClipboard::plainText() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data || !data->hasText())
        return std::nullopt;
    return data->text();
}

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
