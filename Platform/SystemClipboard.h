#pragma once

#include "Platform/Clipboard.h"

#include <QAbstractNativeEventFilter>
#include <QMetaObject>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

#include <memory>

class QWindow;
class X11ClipboardKeeper;
class X11SelectionOwner;
class X11SelectionReader;

// The desktop clipboard, or the PRIMARY selection (the text last selected),
// through QClipboard. X11 offers one item in many formats, so it reads as at
// most one item, and several items written are merged into one (the first item
// wins a format they share). The types Qt makes up when it reads an image are
// no part of what is read.
//
// X11 gives a selection to the newest claim by server time; Qt claims with the
// time of the last event it saw, which is older than the claim of a program
// that just copied on a synthetic key. So each write first makes the server
// tell Qt the current time, checks that the claim took and tries again a few
// times while it did not.
//
// On a Wayland desktop (Qt's wayland platform) none of the X11 steps apply:
// the compositor gives the clipboard to this app only while one of its windows
// has the keyboard, so it is read and written then, and a write took when Qt
// holds it and was made then: Qt believes it holds a write the compositor
// ignored.
//
// Qt asks another program for its text with the time of the last event it
// handled, which an owner that claimed since refuses (a terminal that took
// PRIMARY a moment ago on a busy desktop). So on X11 another program's text
// is read on a connection of our own, with the server's current time.
//
// GNOME's window manager reads the text of every new clipboard owner at once
// to keep a copy of it, through the same X11 connection that hands our text to
// a Wayland program's paste: the first read of each write by that connection
// is its copy, no paste.
//
// Contents put back after the app borrowed the clipboard are offered on a
// connection of our own, type for type as their owner offered them, since Qt
// would add conversions of its own. Given a keeper program, a process of its
// own offers them instead, so that they outlive this one.
class SystemClipboard final : public Clipboard {
public:
    enum class Selection { clipboard, primary };

    // The fetches of our text since the last write.
    struct TextFetches {
        int fetches = 0;
        // A window of the window manager that keeps a copy of each new owner,
        // until its read of this write came.
        std::optional<unsigned long> keeper;
        void count(unsigned long requestor);
    };

    static constexpr int claimAttempts = 10;
    static constexpr std::chrono::milliseconds claimRetry{30};

    // Counts changes from the moment it is made; needs the GUI application.
    explicit SystemClipboard(Selection selection = Selection::clipboard, QString keeperProgram = {});
    ~SystemClipboard() override;
    SystemClipboard(const SystemClipboard&) = delete;
    SystemClipboard& operator=(const SystemClipboard&) = delete;

    quint64 changeCount() const override { return m_changes; }
    QStringList formats() const override;
    std::optional<QString> plainText() const override;

    QList<ClipboardItem> items() const override;
    void replace(const QList<ClipboardItem>& items) override;
    int writtenTextFetches() const override { return m_textFetches->fetches; }
    // Qt counts a fetch as it is asked for and hands the text over then;
    // on X11 the requestor's property holds it whoever owns the clipboard
    // next. No fetch is under way uncounted.
    bool writtenTextIsBeingFetched() const override { return false; }
    bool isOwnedByTheFrontApp() const override;
    bool lastReplaceTook() const override;
    bool lastReplaceReachedEveryProgram() const override;
    quint64 writeCount() const override { return m_writes; }
    bool readsCopiesFromBehind() const override { return !m_onWayland; }
    bool isShownNow() const override;
    std::optional<ExactContents> exactContents() override;
    bool offerExactly(const ClipboardTargets& targets) override;

private:
    // The window of the program whose request for a selection Qt is
    // answering.
    struct RequestorWatch final : QAbstractNativeEventFilter {
        bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
        std::shared_ptr<unsigned long> requestor = std::make_shared<unsigned long>(0);
    };

    void claim();
    std::optional<unsigned long> copyKeeper();
    bool claimTook() const;
    const char* selectionName() const;
    bool canBeExact() const;
    bool heldThroughQt() const;
    ExactContents heldByQt() const;

    int m_mode;
    bool m_onX11;
    bool m_onWayland;
    // Our last contents as given to Qt; null once Qt let go of them.
    QPointer<QMimeData> m_given;
    std::unique_ptr<QWindow> m_clockWindow;
    QTimer m_retry;
    QList<ClipboardItem> m_claimed;
    // Made on first use.
    mutable std::unique_ptr<X11SelectionReader> m_exactReader;
    mutable std::unique_ptr<X11SelectionOwner> m_exactOwner;
    QString m_keeperProgram;
    mutable std::unique_ptr<X11ClipboardKeeper> m_keeper;
    bool m_offeredExactly = false;
    bool m_kept = false;
    int m_attemptsLeft = 0;
    // Off X11: whether one of our windows had the keyboard at the last claim.
    bool m_claimedWithKeyboard = false;
    // A claim once seen in place is not made again: a program that copies
    // after it (on our synthetic key) keeps the clipboard.
    mutable bool m_claimSeen = false;
    QMetaObject::Connection m_counting;
    quint64 m_changes = 0;
    quint64 m_writes = 0;
    std::shared_ptr<TextFetches> m_textFetches = std::make_shared<TextFetches>();
    RequestorWatch m_requestorWatch;
};
