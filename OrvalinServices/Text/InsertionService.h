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
    static constexpr std::chrono::milliseconds pasteWindow{250};
    // A busy target may fetch the text after the paste window; the clipboard
    // is given back only once it was fetched, checking this often, this long.
    static constexpr std::chrono::milliseconds pasteFetchCheck{50};
    static constexpr std::chrono::milliseconds pasteFetchBound{2000};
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
    // What a paste borrowed, to be given back.
    struct Borrowed {
        PasteboardGuard::Snapshot clipboard;
        std::optional<PasteboardGuard::Snapshot> primary;
        // The one the target pastes from.
        Clipboard* pastedFrom = nullptr;
    };

    bool insertViaAccessibility(const QString& text);
    void insertViaPaste(const QString& text, const TargetApp& target, Completion done);
    void postPasteKey(const TargetApp& target);
    void restoreOnceFetched(const Borrowed& borrowed, std::chrono::milliseconds waited, Completion done);
    void typeFrom(QStringList characters, qsizetype index, const TargetApp& target, Completion done);
    void typeTab(const TargetApp& target, Completion next);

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
