#pragma once

#include "Platform/Clipboard.h"

#include <QMetaObject>

#include <memory>

// The desktop clipboard through QClipboard. X11 offers one item in many
// formats, so it reads as at most one item, and several items written are
// merged into one (the first item wins a format they share).
class SystemClipboard final : public Clipboard {
public:
    // Counts changes from the moment it is made; needs the GUI application.
    SystemClipboard();
    ~SystemClipboard() override;
    SystemClipboard(const SystemClipboard&) = delete;
    SystemClipboard& operator=(const SystemClipboard&) = delete;

    quint64 changeCount() const override { return m_changes; }
    QStringList formats() const override;
    std::optional<QString> plainText() const override;

    QList<ClipboardItem> items() const override;
    void replace(const QList<ClipboardItem>& items) override;
    bool writtenTextWasRead() const override { return *m_textRead; }

    // Targets of the X selection protocol itself (TARGETS, TIMESTAMP, ...),
    // which every owner answers for itself; they are no part of the contents.
    static bool isSelectionProtocolTarget(const QString& format);

private:
    QMetaObject::Connection m_counting;
    quint64 m_changes = 0;
    std::shared_ptr<bool> m_textRead = std::make_shared<bool>(false);
};
