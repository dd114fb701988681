#pragma once

#include "Platform/Clipboard.h"

#include <vector>

// An in-memory clipboard that keeps every contents it was given, in order.
class FakeClipboard final : public Clipboard {
public:
    QList<ClipboardItem> contents;
    std::vector<QList<ClipboardItem>> writes;
    bool textRead = true;

    QList<ClipboardItem> items() const override { return contents; }
    void replace(const QList<ClipboardItem>& items) override
    {
        contents = items;
        writes.push_back(items);
    }
    bool writtenTextWasRead() const override { return textRead; }
};
