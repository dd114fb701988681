#pragma once

#include "Platform/Clipboard.h"

#include <vector>

// An in-memory clipboard that keeps every contents it was given, in order.
// Another program's copy goes through `copyFromAnotherProgram`, which counts
// as a change but not as a write of ours.
class FakeClipboard final : public Clipboard {
public:
    QList<ClipboardItem> contents;
    std::vector<QList<ClipboardItem>> writes;
    quint64 changes = 0;
    // Fetches of the last write by another program, as the test sets them.
    int textFetches = 1;
    // Whether another program is fetching the text of the last write, as the
    // test sets it.
    bool textBeingFetched = false;
    // False once another program took the clipboard after our last write.
    bool replaceHolds = true;
    // False while our write holds but other programs would still paste what
    // they held before, as GNOME's Wayland programs do a moment after an X11
    // program's claim took.
    bool replaceReachedEveryProgram = true;
    bool ownedByFrontApp = false;
    // False while another program holds the clipboard and fails to give one
    // of its types.
    bool readsWhole = true;
    // A desktop that ignores our writes (a Wayland compositor while none of
    // our windows has the keyboard): each is recorded, the contents stay.
    bool ignoresWrites = false;
    // A desktop that shows other programs' copies only to the program in
    // front. While we are behind (`setInFront(false)`), it tells us of no
    // copy but answers a read with the one it holds, as GNOME does; coming
    // in front shows us the clipboard, a change.
    bool readsFromBehind = true;
    void setInFront(bool front)
    {
        if (front && !inFront)
            ++changes;
        inFront = front;
    }

    QList<ClipboardItem> items() const override { return contents; }
    void replace(const QList<ClipboardItem>& items) override
    {
        if (ignoresWrites) {
            writes.push_back(items);
            replaceHolds = false;
            return;
        }
        contents = items;
        writes.push_back(items);
        ++changes;
        replaceHolds = true;
    }
    void copyFromAnotherProgram(const QList<ClipboardItem>& items)
    {
        contents = items;
        if (isShownNow())
            ++changes;
        replaceHolds = false;
    }

    quint64 changeCount() const override { return changes; }
    QStringList formats() const override
    {
        QStringList result;
        for (const ClipboardItem& item : contents) {
            for (const auto& entry : item)
                result.append(entry.first);
        }
        return result;
    }
    std::optional<QString> plainText() const override
    {
        for (const ClipboardItem& item : contents) {
            if (const auto found = item.find(QStringLiteral("text/plain")); found != item.end())
                return QString::fromUtf8(found->second);
        }
        return std::nullopt;
    }
    int writtenTextFetches() const override { return textFetches; }
    bool writtenTextIsBeingFetched() const override { return textBeingFetched; }
    bool isOwnedByTheFrontApp() const override { return ownedByFrontApp; }
    bool lastReplaceTook() const override { return replaceHolds; }
    bool lastReplaceReachedEveryProgram() const override { return replaceHolds && replaceReachedEveryProgram; }
    quint64 writeCount() const override { return writes.size(); }
    bool readsCopiesFromBehind() const override { return readsFromBehind; }
    bool isShownNow() const override { return readsFromBehind || inFront; }
    std::optional<ExactContents> exactContents() override
    {
        if (readsWhole)
            return std::nullopt;
        return ExactContents{{}, false};
    }

private:
    bool inFront = true;
};
