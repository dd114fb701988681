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

    // Our own look at the text, which no other program asked for.
    QString unwatchedText() const
    {
        return QMimeData::retrieveData(QStringLiteral("text/plain"), QMetaType(QMetaType::QString)).toString();
    }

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
    if (!data)
        return {};
    QStringList result = data->formats();
    result.removeIf(isSelectionProtocolTarget);
    return result;
}

std::optional<QString> SystemClipboard::plainText() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data || !data->hasText())
        return std::nullopt;
    if (const auto* own = dynamic_cast<const WatchedMimeData*>(data))
        return own->unwatchedText();
    return data->text();
}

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
