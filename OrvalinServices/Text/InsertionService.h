#pragma once

#include "OrvalinCore/Support/GuardedSteps.h"
#include "OrvalinServices/Text/InsertionError.h"
#include "OrvalinServices/Text/PasteboardGuard.h"
#include "OrvalinServices/Text/SyntheticEvents.h"
#include "OrvalinServices/Text/TargetApp.h"

#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

class Accessibility;
class ActiveApplicationService;
class HotKeys;
class KeySender;
class PermissionsManager;

// Puts a finished text into the focused field of the target app: through the
// accessibility interface, else by a paste that gives the user's clipboard
// back, or key by key. Operations finish later, on the main loop, and report
// through a completion that receives the error or nothing.
class InsertionService {
public:
    using Completion = std::function<void(std::optional<InsertionError>)>;

    // What the service drives on the desktop. Terminals that paste the
    // PRIMARY selection get the text there too, when it is given.
    struct Desktop {
        Accessibility& accessibility;
        Clipboard& clipboard;
        KeySender& keys;
        Scheduler& scheduler;
        Clipboard* primary = nullptr;
        // Asked before each typed character whether Escape is held, so that
        // the user can stop a long text; given, typing ends with `stopped`.
        HotKeys* keyboard = nullptr;
    };

    static constexpr quint32 keyEscape = 0xff1b;
    static constexpr std::chrono::milliseconds activationSettle{120};
    // Where the desktop had one of our windows take the keyboard (the ring's,
    // for its keys), the keyboard goes back to the target once that window
    // lets go, in the desktop's own time: it is looked for this often, this
    // long at most, before the user is told.
    static constexpr std::chrono::milliseconds keyboardReturnCheck{20};
    static constexpr std::chrono::milliseconds keyboardReturnBound{1500};
    static constexpr std::chrono::milliseconds pasteWindow{250};
    // A busy target may fetch the text after the paste window; the clipboard
    // is given back only once the paste took it, checking this often, this long.
    static constexpr std::chrono::milliseconds pasteFetchCheck{50};
    static constexpr std::chrono::milliseconds pasteFetchBound{2000};
    // A fetch the target began is waited for to its end, however late: taken
    // away midway, the text never arrives. A reader that stalls keeps the
    // user's clipboard this long at most: past a fetch begun at the bound
    // that takes all a Wayland owner gives a reader to drain and finish.
    static constexpr std::chrono::milliseconds pasteFetchingBound{9000};
    // A target may ask the user before it pastes (a terminal's warning about
    // a text of several lines); the text stays on offer while it asks, this
    // long at most.
    static constexpr std::chrono::milliseconds pasteAnswerBound{120'000};
    static constexpr std::chrono::milliseconds typingPause{6};

    InsertionService(PermissionsManager& permissions, ActiveApplicationService& activeApp,
                     bool canUseAccessibilityAPI, Desktop desktop);

    void insert(const QString& text, const TargetApp& target, Completion done);
    void type(const QString& text, const TargetApp& target, Completion done);
    void pressReturn();
    void copyToClipboard(const QString& text);

private:
    std::optional<InsertionError> preconditionFailure() const;
    void bringBack(const TargetApp& target, Completion next);
    void awaitFront(const TargetApp& target, std::chrono::milliseconds waited, Completion next);
    // What a paste borrowed, to be given back, and how far the target got
    // with the paste.
    struct Borrowed {
        PasteboardGuard::Snapshot clipboard;
        std::optional<PasteboardGuard::Snapshot> primary;
        // The one the target pastes from.
        Clipboard* pastedFrom = nullptr;
        TargetApp target;
        // Whether the target showed a dialog over its window since the paste
        // key, and when it went away.
        bool asked = false;
        std::optional<std::chrono::milliseconds> answeredAt;
    };

    bool insertViaAccessibility(const QString& text);
    void insertViaPaste(const QString& text, const TargetApp& target, Completion done,
                        const std::function<void()>& unborrowable);
    void postPasteKey(const TargetApp& target);
    void restoreOncePasted(Borrowed borrowed, std::chrono::milliseconds waited, Completion done);
    bool pasteTaken(Borrowed& borrowed, std::chrono::milliseconds waited) const;
    static std::chrono::milliseconds waitBound(const Borrowed& borrowed);
    void restore(const Borrowed& borrowed, Completion done);
    void typeFrom(QStringList characters, qsizetype index, const TargetApp& target, Completion done);
    void typeLineBreak(const TargetApp& target, Completion next);
    void typeAsText(const QString& text, const TargetApp& target, Completion next);

    PermissionsManager& m_permissions;
    ActiveApplicationService& m_activeApp;
    bool m_canUseAccessibilityAPI;
    Desktop m_desktop;
    PasteboardGuard m_guardian;
    std::optional<PasteboardGuard> m_primaryGuardian;
    SyntheticEvents m_events;
    // Waits that end with the service.
    GuardedSteps m_later;
};
