/*
 * Registers the summon key and the ring's keys with m_hotkeys and passes each press to the
 * callback the owner has set, or drops it where none is set. registerSummon sets up the summon key
 * and its problem text; takeDesktopAnswer corrects these later when the desktop reports back. The
 * ring's keys are held from beginRingNavigation to endRingNavigation and tracked in
 * m_navigationTokens. releaseForSyntheticKeys drops them early and empties that list, so that
 * beginRingNavigation can take them again.
 */
#include "OrvalinAppKit/Flower/HotkeyCoordinator.h"

#include "OrvalinCore/Support/Log.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinServices/Hotkeys/HotkeyModifier.h"
#include "OrvalinServices/Text/KeyCode.h"
#include "OrvalinUI/Text/SummonKeysText.h"

#include <QCoreApplication>

namespace {

// Makes an empty line an absent one, so that summonBinding() is either absent or has text to show.
std::optional<QString> bindingOrNone(const QString& line)
{
    return line.isEmpty() ? std::nullopt : std::optional(line);
}

} // namespace

HotkeyCoordinator::HotkeyCoordinator(HotKeys& platform)
    : m_hotkeys(platform)
{
    // A desktop that asked the user may refuse the summon shortcut after it
    // was taken, or bind it to another key, or to none.
    m_hotkeys.onBindingChanged = [this](HotkeyService::Token token, bool bound) {
        // While no summon key is registered, m_summonToken is empty and equals no token.
        if (token == m_summonToken)
            takeDesktopAnswer(bound);
    };
    m_hotkeys.onDesktopChanged = [this] {
        // Only a failed shortcut is tried again. registerSummon does not return early for it,
        // because m_summonProblem is still set.
        if (m_summonShortcut && m_summonProblem)
            registerSummon(*m_summonShortcut);
    };
}

// Works out the new trigger, problem and binding as local values, then stores and reports them
// only if one of them changed, so that a repeated answer stays silent.
void HotkeyCoordinator::takeDesktopAnswer(bool bound)
{
    if (!m_summonShortcut || !m_summonToken)
        return;
    const auto held = modifiers(*m_summonShortcut);
    if (!held)
        return;
    // Three cases follow: an absent trigger means there is nothing to show, an empty one means the
    // shortcut is bound but has no key yet, which becomes a problem, and any other text is shown.
    const std::optional<QString> trigger = bound ? m_hotkeys.desktopTrigger(*m_summonToken) : std::nullopt;
    std::optional<QString> problem;
    std::optional<QString> binding;
    if (!bound) {
        binding = bindingOrNone(m_hotkeys.desktopBinding(KeyCode::space, summonMask(*held)));
        problem = refusalMessage(*m_summonShortcut, HotKeys::Refusal::boundByTheDesktop, binding.value_or(QString()));
    } else if (trigger && trigger->isEmpty())
        problem = QCoreApplication::translate("HotkeyCoordinator",
                                              "No key opens the flower yet: in the desktop's keyboard shortcut "
                                              "settings, give Orvalin's \"Open the flower\" a key.",
                                              "Shown to the customer");
    const std::optional<QString> shown = problem ? std::nullopt : trigger;
    if (problem == m_summonProblem && shown == m_summonTrigger && binding == m_summonBinding)
        return;
    // Stored before the callback runs, because onSummonChanged carries no values and its receiver
    // reads the getters.
    m_summonTrigger = shown;
    m_summonProblem = std::move(problem);
    m_summonBinding = std::move(binding);
    if (onSummonChanged)
        onSummonChanged();
}

// Adding works like a bitwise OR as long as each modifier has its own bit: the set holds a
// modifier at most once, so no bit is added twice.
quint32 HotkeyCoordinator::summonMask(const std::set<SummonModifier>& modifiers)
{
    quint32 mask = 0;
    if (modifiers.count(SummonModifier::control))
        mask += HotkeyModifier::control;
    if (modifiers.count(SummonModifier::option))
        mask += HotkeyModifier::option;
    if (modifiers.count(SummonModifier::shift))
        mask += HotkeyModifier::shift;
    return mask;
}

QString HotkeyCoordinator::refusalMessage(SummonShortcut shortcut, HotKeys::Refusal refusal, const QString& binding)
{
    switch (refusal) {
    case HotKeys::Refusal::heldByAnotherProgram:
        //: %1 is a key combination, such as Ctrl+Alt+Space
        return QCoreApplication::translate(
                   "HotkeyCoordinator", "%1 is taken by another program. Choose another shortcut in the settings.",
                   "Shown to the customer")
            .arg(UnicodeText::isolated(SummonKeysText::shown(shortcut)));
    case HotKeys::Refusal::keyNotOnKeyboard:
        //: %1 is a key combination, such as Ctrl+Alt+Space
        return QCoreApplication::translate("HotkeyCoordinator",
                                           "%1 is not on this keyboard. Choose another shortcut in the settings.",
                                           "Shown to the customer")
            .arg(UnicodeText::isolated(SummonKeysText::shown(shortcut)));
    // With a binding, both texts go into one arg() call, which fills %1 and %2 in a single pass.
    // Text inserted for one placeholder is therefore not searched for the other.
    case HotKeys::Refusal::boundByTheDesktop:
        if (binding.isEmpty())
            //: %1 is a key combination, such as Ctrl+Alt+Space; keep "orvalin --summon" as it is
            return QCoreApplication::translate("HotkeyCoordinator",
                                               "This desktop binds shortcuts itself: in its keyboard settings, bind "
                                               "%1 to the command \"orvalin --summon\".",
                                               "Shown to the customer")
                .arg(UnicodeText::isolated(SummonKeysText::shown(shortcut)));
        //: %1 is a key combination, such as Ctrl+Alt+Space; %2 is a line of the desktop's configuration file, kept as it is
        return QCoreApplication::translate("HotkeyCoordinator",
                                           "This desktop binds shortcuts itself: add this line to its settings to "
                                           "open the flower with %1:\n%2",
                                           "Shown to the customer")
            .arg(UnicodeText::isolated(SummonKeysText::shown(shortcut)), binding);
    case HotKeys::Refusal::noDisplay:
        //: %1 is a key combination, such as Ctrl+Alt+Space
        return QCoreApplication::translate("HotkeyCoordinator",
                                           "Shortcuts need an X11 session; %1 cannot open the flower here.", "Shown to the customer")
            .arg(UnicodeText::isolated(SummonKeysText::shown(shortcut)));
    }
    // Reached only by a value without a case above. Leaving out a default label lets the compiler
    // warn when a new refusal has no message.
    return {};
}

void HotkeyCoordinator::registerSummon(SummonShortcut shortcut)
{
    // A shortcut that was refused is tried again, so that it comes back once
    // the other program lets go of it.
    if (m_summonShortcut == shortcut && !m_summonProblem)
        return;
    // The old key is given up before the new one is asked for, so a retry of the same shortcut
    // does not meet its own earlier registration.
    if (m_summonToken)
        m_hotkeys.unregister(*m_summonToken);
    m_summonToken.reset();
    m_summonTrigger.reset();
    // The old problem and binding stay in place here, because setSummonProblem compares them with
    // the new ones to decide whether to call onSummonChanged.
    m_summonShortcut = shortcut;
    const auto held = modifiers(shortcut);
    // No modifiers means the summon key is off: the old key is already gone, and being off is not
    // a problem to report.
    if (!held) {
        setSummonProblem(std::nullopt);
        return;
    }
    // onSummon is looked up at each press, so the owner may set or replace it after the key was
    // registered.
    const HotkeyService::Registration registered = m_hotkeys.registerKey(KeyCode::space, summonMask(*held), [this] {
        if (onSummon)
            onSummon();
    });
    // takeDesktopAnswer needs this token to recognise the desktop's answer, and the next
    // registerSummon needs it to let go of the key.
    m_summonToken = registered.token;
    if (registered.refusal) {
        Log::event(QStringLiteral("summon_refused"), {{QStringLiteral("reason"), double(*registered.refusal)}});
        const std::optional<QString> binding =
            *registered.refusal == HotKeys::Refusal::boundByTheDesktop
                ? bindingOrNone(m_hotkeys.desktopBinding(KeyCode::space, summonMask(*held)))
                : std::nullopt;
        setSummonProblem(refusalMessage(shortcut, *registered.refusal, binding.value_or(QString())), binding);
    } else {
        setSummonProblem(std::nullopt);
    }
}

// Leaving out `binding` clears the old one. An unchanged pair returns early, so retries that fail
// in the same way do not notify again.
void HotkeyCoordinator::setSummonProblem(std::optional<QString> problem, std::optional<QString> binding)
{
    if (problem == m_summonProblem && binding == m_summonBinding)
        return;
    m_summonProblem = std::move(problem);
    m_summonBinding = std::move(binding);
    if (onSummonChanged)
        onSummonChanged();
}

std::vector<HotkeyCoordinator::NavigationKey> HotkeyCoordinator::navigationKeys()
{
    // dx and dy are copied into the returned handler, since they end with this call and the
    // handler runs at a later key press.
    const auto direction = [this](double dx, double dy) {
        return [this, dx, dy] {
            if (onDirection)
                onDirection(dx, dy);
        };
    };
    std::vector<NavigationKey> keys{
        {KeyCode::arrowUp, direction(0, 1)},
        {KeyCode::arrowDown, direction(0, -1)},
        {KeyCode::arrowLeft, direction(-1, 0)},
        {KeyCode::arrowRight, direction(1, 0)},
        {KeyCode::returnKey,
         [this] {
             if (onActivate)
                 onActivate();
         }},
        {KeyCode::escape,
         [this] {
             if (onCancel)
                 onCancel();
         }},
    };
    for (int slot = 0; slot < int(KeyCode::digits.size()); ++slot) {
        // `slot` is captured by value, so each key keeps its own number while the loop counts on.
        keys.push_back({KeyCode::digits[std::size_t(slot)], [this, slot] {
                            if (onSlot)
                                onSlot(slot);
                        }});
    }
    return keys;
}

void HotkeyCoordinator::beginRingNavigation()
{
    // Tokens in the list mean that the ring's keys are already held; taking them twice would leave
    // two registrations for each key.
    if (!m_navigationTokens.empty())
        return;
    // Keys still held down when the ring last closed may be waiting for their release. They are
    // settled first, so that the same keys can be registered anew.
    m_hotkeys.finishPendingReleases();
    std::vector<HotkeyService::KeyRequest> requests;
    for (NavigationKey& key : navigationKeys())
        requests.push_back({key.keyCode, 0, std::move(key.press)});
    // A key that is refused has no token and is left out, and the ring works with the others. If
    // all are refused the list stays empty, and the next call tries again.
    for (const HotkeyService::Registration& registered : m_hotkeys.registerKeys(std::move(requests))) {
        if (registered.token)
            m_navigationTokens.push_back(*registered.token);
    }
    Log::event(QStringLiteral("ring_navigation_registered"),
               {{QStringLiteral("keys"), double(m_navigationTokens.size())}});
}

void HotkeyCoordinator::endRingNavigation()
{
    // release() is given a test for keys that are still down, unlike the immediate unregister() in
    // releaseForSyntheticKeys.
    m_hotkeys.release(m_navigationTokens, [this](quint32 keyCode) { return m_hotkeys.isKeyDown(keyCode); });
    m_navigationTokens.clear();
}

void HotkeyCoordinator::releaseForSyntheticKeys()
{
    // Current keys go first, then those still pending from an earlier endRingNavigation, and the
    // keyboard grab ends last, when no ring key is left. The summon key stays registered.
    for (const HotkeyService::Token token : m_navigationTokens)
        m_hotkeys.unregister(token);
    m_navigationTokens.clear();
    m_hotkeys.finishPendingReleases();
    m_hotkeys.releaseKeyboard();
}
