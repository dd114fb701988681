#pragma once

#include "OrvalinCore/Models/Settings/SummonShortcut.h"
#include "OrvalinServices/Hotkeys/HotkeyService.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Turns the summon shortcut and, while the ring is shown, the arrow keys,
// Return, Escape and the digits 1 to 9 into the flower's callbacks. A summon
// shortcut the desktop refuses is reported, never left silently dead.
class HotkeyCoordinator {
public:
    explicit HotkeyCoordinator(HotKeys& platform);

    std::function<void()> onSummon;
    // In screen terms, y growing upward: Up is (0, 1).
    std::function<void(double dx, double dy)> onDirection;
    std::function<void()> onActivate;
    // The digit minus 1.
    std::function<void(int)> onSlot;
    std::function<void()> onCancel;
    // The summon shortcut became unusable, or usable again, or the desktop
    // changed its trigger: read summonProblem() and summonTrigger().
    std::function<void()> onSummonChanged;

    void registerSummon(SummonShortcut shortcut);
    void beginRingNavigation();
    void endRingNavigation();
    // Before any synthetic key is sent: the navigation keys go at once, also
    // those still held, and a grab of the keyboard that a held key started
    // ends, so that the sent keys reach the target app and not our grabs.
    void releaseForSyntheticKeys();

    // Why the summon shortcut does not work, for the status menu; absent
    // when it works or is off.
    const std::optional<QString>& summonProblem() const { return m_summonProblem; }
    // The key that opens the flower in the desktop's own words, where the
    // desktop bound it and lets the user choose it; absent elsewhere, and
    // while the shortcut does not work.
    const std::optional<QString>& summonTrigger() const { return m_summonTrigger; }
    // Where the desktop binds shortcuts itself and its settings are known:
    // the line that binds the summon key there; absent otherwise.
    const std::optional<QString>& summonBinding() const { return m_summonBinding; }

    const HotkeyService& hotkeys() const { return m_hotkeys; }
    const std::vector<HotkeyService::Token>& navigationTokens() const { return m_navigationTokens; }
    std::optional<HotkeyService::Token> summonToken() const { return m_summonToken; }
    std::optional<SummonShortcut> summonShortcut() const { return m_summonShortcut; }

    static quint32 summonMask(const std::set<SummonModifier>& modifiers);
    // `binding`: for a key the desktop binds itself, the line of its settings
    // that runs the summon command.
    static QString refusalMessage(SummonShortcut shortcut, HotKeys::Refusal refusal, const QString& binding = {});

private:
    struct NavigationKey {
        quint32 keyCode;
        std::function<void()> press;
    };
    std::vector<NavigationKey> navigationKeys();
    void setSummonProblem(std::optional<QString> problem, std::optional<QString> binding = std::nullopt);
    void takeDesktopAnswer(bool bound);

    HotkeyService m_hotkeys;
    std::vector<HotkeyService::Token> m_navigationTokens;
    std::optional<HotkeyService::Token> m_summonToken;
    std::optional<SummonShortcut> m_summonShortcut;
    std::optional<QString> m_summonProblem;
    std::optional<QString> m_summonTrigger;
    std::optional<QString> m_summonBinding;
};
