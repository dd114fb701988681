#pragma once

#include "OrvalinCore/Models/Settings/AppCapability.h"
#include "OrvalinCore/Storage/JSONFileStore.h"
#include "OrvalinCore/Support/GuardedSteps.h"
#include "OrvalinServices/Text/PasteboardGuard.h"
#include "OrvalinServices/Text/SelectionResult.h"
#include "OrvalinServices/Text/SyntheticEvents.h"
#include "OrvalinServices/Text/TargetApp.h"

#include <QDateTime>

#include <chrono>
#include <functional>
#include <map>
#include <optional>

class Accessibility;
class Clock;
class PermissionsManager;
class WindowPing;

// Reads the text the user selected in the front app: through the accessibility
// interface, which leaves no trace, else by a synthetic Ctrl+C that borrows the
// clipboard and always gives it back. A terminal takes Ctrl+C as an interrupt,
// so there the PRIMARY selection is read instead, when the terminal made it;
// where the desktop says so, PRIMARY is read first in every app.
// Line ends of what is read are "\n". Which way worked is remembered per app in
// "capabilities.json" of the app's own state folder, never the shared store.
class SelectionService {
public:
    using Completion = std::function<void(SelectionResult)>;

    // What the service reads and drives on the desktop. In a terminal the
    // selection is read from PRIMARY, when it is given.
    struct Desktop {
        Accessibility& accessibility;
        Clipboard& clipboard;
        KeySender& keys;
        Scheduler& scheduler;
        const Clock& clock;
        Clipboard* primary = nullptr;
        // PRIMARY tells the front app's selection before a copy is tried:
        // where no accessibility interface reaches the fields (Wayland), this
        // leaves the clipboard alone whenever the app made its selection there.
        bool primaryFirst = false;
        // Asks the target how far behind it runs; without it every copy has
        // copyDeadline.
        WindowPing* ping = nullptr;
    };

    // The copy crosses three programs through the X selection protocol; on a
    // busy machine an app that does copy takes well over 0.15 s to answer.
    // That is the wait for a target that cannot be asked how busy it is. One
    // that can is asked right after Ctrl+C: it answers once it has handled
    // the key, so its copy is on its way by then, and reading it takes about
    // as long again. It gets that long after its answer, at least
    // copyDeadline, and never more than copyBound from the key.
    static constexpr std::chrono::milliseconds copyDeadline{450};
    static constexpr std::chrono::milliseconds copyBound{3000};
    // Where the desktop answers in the target's stead (Wayland), its answer
    // tells nothing of the target: on a loaded desktop one copies over half a
    // second after a desktop that answered within 20 ms. Its copy gets at
    // least this long after that answer.
    static constexpr std::chrono::milliseconds desktopAnswerDeadline{1500};
    static constexpr std::chrono::milliseconds copyPollStep{15};
    // An app may still copy after the deadline (a browser on a busy machine),
    // over the clipboard already given back; that late copy is undone while
    // it can come, checking this often, this long.
    static constexpr std::chrono::milliseconds lateCopyCheck{50};
    static constexpr std::chrono::milliseconds lateCopyBound{5000};
    static const QString capabilitiesName;

    SelectionService(PermissionsManager& permissions, JSONFileStore store, bool canUseAccessibilityAPI,
                     Desktop desktop);
    // A copy still waiting for its text gives the clipboard back at once.
    ~SelectionService();
    SelectionService(const SelectionService&) = delete;
    SelectionService& operator=(const SelectionService&) = delete;

    // Asks the accessibility interface only; no clipboard, nothing remembered.
    SelectionResult peek();
    // Finishes later, on the main loop, and never fails: every dead end gives
    // no text with source none.
    // The window class tells a terminal, which is never sent Ctrl+C; the
    // window is asked how busy its program is.
    void capture(const TargetApp& target, Completion done);
    std::optional<AppCapability::Path> knownCapability(const QString& bundleID) const;
    std::optional<QString> currentClipboard() const;

    // Told true when a synthetic copy borrows the clipboard and false once it
    // is given back, so that the clipboard history can look away meanwhile.
    std::function<void(bool borrowing)> onBorrowClipboard;

private:
    struct PeekOutcome {
        enum class Kind { text, definitivelyEmpty, unknown };
        Kind kind = Kind::unknown;
        QString text;
    };
    // One synthetic copy on its way.
    struct PendingCopy {
        PasteboardGuard::Snapshot saved;
        quint64 countBefore = 0;
        quint64 window = 0;
        QDateTime keyAt;
        QDateTime deadline;
        // Whether the target was asked and has not answered yet.
        bool awaitingAnswer = false;
        std::function<void(std::optional<QString>)> done;
    };

    void load();
    PeekOutcome peekOutcome();
    void copyOrNothing(const TargetApp& target, const Completion& done);
    SelectionResult frontAppPrimary() const;
    void syntheticCopy(PasteboardGuard::Snapshot saved, quint64 window,
                       std::function<void(std::optional<QString>)> done);
    void postCopyKey();
    void followTheAnswer(const QDateTime& now);
    void pollCopy();
    void finishCopy(std::optional<QString> result);
    void giveClipboardBack();
    void undoLateCopy(PasteboardGuard::Snapshot saved, quint64 writes, std::chrono::milliseconds waited);
    void endLateCopyWatch();
    void remember(AppCapability::Path path, const std::optional<QString>& bundleID);

    PermissionsManager& m_permissions;
    JSONFileStore m_store;
    bool m_canUseAccessibilityAPI;
    Desktop m_desktop;
    PasteboardGuard m_guardian;
    SyntheticEvents m_events;
    std::map<QString, AppCapability::Path> m_capabilities;
    std::optional<PendingCopy> m_copy;
    bool m_watchingLateCopy = false;
    // Waits that end with the service.
    GuardedSteps m_later;
    GuardedSteps m_lateCopyWatch;
};
