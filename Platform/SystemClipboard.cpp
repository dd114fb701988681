#include "Platform/SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// Contents that note when their text is fetched, which for contents we own
// means another program asked for it.
class WatchedMimeData final : public QMimeData {
public:
    explicit WatchedMimeData(std::shared_ptr<bool> textRead) : m_textRead(std::move(textRead)) {}

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override
    {
        if (mimeType.startsWith(u"text/plain"))
            *m_textRead = true;
        return QMimeData::retrieveData(mimeType, type);
    }

private:
    std::shared_ptr<bool> m_textRead;
};

} // namespace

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
    // A fresh flag, so that a late read of earlier contents is not counted.
    m_textRead = std::make_shared<bool>(false);
    if (items.isEmpty()) {
        clipboard->clear(QClipboard::Clipboard);
        return;
    }
    auto* data = new WatchedMimeData(m_textRead);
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
