#pragma once

#include "Platform/Clipboard.h"

// The desktop clipboard through QClipboard. X11 offers one item in many
// formats, so it reads as at most one item, and several items written are
// merged into one (the first item wins a format they share).
class SystemClipboard final : public Clipboard {
public:
    QList<ClipboardItem> items() const override;
    void replace(const QList<ClipboardItem>& items) override;
};
