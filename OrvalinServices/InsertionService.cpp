/*
 * Puts text into another application, either as one insertion or one character at a time, and
 * reports the outcome through a completion. Both ways first check permission and secure input,
 * then bring the target to the front, and only after that send anything. Insertion prefers the
 * accessibility route and falls back to a paste that borrows the clipboard and later restores it.
 * Waits are scheduled calls, so each step passes the completion on to the next.
 */
#include "OrvalinServices/InsertionService.h"

#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinServices/ActiveApplicationService.h"
#include "OrvalinServices/PermissionsManager.h"
#include "Platform/Accessibility.h"

InsertionService::InsertionService(PermissionsManager& permissions, ActiveApplicationService& activeApp,
                                   bool canUseAccessibilityAPI, Desktop desktop)
    : m_permissions(permissions),
      m_activeApp(activeApp),
      m_canUseAccessibilityAPI(canUseAccessibilityAPI),
      m_desktop(desktop),
      m_guardian(desktop.clipboard),
      m_events(desktop.keys),
      m_later(desktop.scheduler)
{
}

void InsertionService::insert(const QString& text, const TargetApp& target, Completion done)
{
    if (const auto failure = preconditionFailure())
        return done(failure);
    bringBack(target, [this, text, done](std::optional<InsertionError> failure) {
        if (failure)
            return done(failure);
        // Goes first because it leaves the clipboard alone; a false, whatever its cause, leads on
        // to the paste.
        if (insertViaAccessibility(text))
            return done(std::nullopt);
        // A paste the target ignores cannot be noticed, so it counts as done.
        insertViaPaste(text, done);
    });
}

void InsertionService::type(const QString& text, const TargetApp& target, Completion done)
{
    if (const auto failure = preconditionFailure())
        return done(failure);
    // The target travels along because typeFrom checks it again before each character.
    bringBack(target, [this, text, target, done](std::optional<InsertionError> failure) {
        if (failure)
            return done(failure);
        typeFrom(UnicodeText::characters(text), 0, target, done);
    });
}

void InsertionService::pressReturn()
{
    // Posted without the permission and target checks that insert and type make first.
    m_events.postKey(SyntheticEvents::keyReturn);
}

void InsertionService::copyToClipboard(const QString& text)
{
    // No snapshot is taken here, so the text stays on the clipboard, unlike after a paste.
    m_desktop.clipboard.replace({PasteboardGuard::plainText(text)});
}

std::optional<InsertionError> InsertionService::preconditionFailure() const
{
    // When both obstacles hold, the missing permission is the one reported.
    if (!m_canUseAccessibilityAPI || !m_permissions.isAccessibilityTrusted())
        return InsertionError::permissionDenied;
    if (m_permissions.isSecureInputActive())
        return InsertionError::secureInputActive;
    return std::nullopt;
}

void InsertionService::bringBack(const TargetApp& target, Completion next)
{
    // Here and on a refused reactivation `next` runs before bringBack returns; otherwise it runs
    // after the settle time.
    if (m_activeApp.isStillFrontmost(target))
        return next(std::nullopt);
    if (!m_activeApp.reactivate(target))
        return next(InsertionError::targetChanged);
    // An accepted reactivation is not taken as proof: the front application is asked again once it
    // has had time to change.
    m_later.after(activationSettle, [this, target, next] {
        next(m_activeApp.isStillFrontmost(target) ? std::nullopt
                                                  : std::optional(InsertionError::targetChanged));
    });
}

bool InsertionService::insertViaAccessibility(const QString& text)
{
    Accessibility& accessibility = m_desktop.accessibility;
    if (!accessibility.hasFocusedElement())
        return false;
    // Nothing is written into a password field this way.
    if (accessibility.focusedElementIsSecure())
        return false;
    return accessibility.setFocusedSelectedText(text);
}

void InsertionService::insertViaPaste(const QString& text, Completion done)
{
    // Must come before writeTransient, or the snapshot would hold the inserted text instead of the
    // user's clipboard.
    const PasteboardGuard::Snapshot saved = m_guardian.snapshot();
    m_guardian.writeTransient(text);
    m_events.postControlKey(SyntheticEvents::keyV);
    m_later.after(pasteWindow, [this, saved, done] { restoreOnceFetched(saved, pasteWindow, done); });
}

void InsertionService::restoreOnceFetched(const PasteboardGuard::Snapshot& saved,
                                          std::chrono::milliseconds waited, Completion done)
{
    // Giving the clipboard back before the target fetched the text would
    // paste the user's old clipboard instead.
    if (!m_desktop.clipboard.writtenTextWasRead() && waited < pasteFetchBound) {
        // The wait grows by one pasteFetchCheck per round, starting from pasteWindow, and ends
        // when the text was read or pasteFetchBound is reached.
        m_later.after(pasteFetchCheck, [this, saved, waited, done] {
            restoreOnceFetched(saved, waited + pasteFetchCheck, done);
        });
        return;
    }
    m_guardian.restore(saved);
    done(std::nullopt);
}

void InsertionService::typeFrom(QStringList characters, qsizetype index, const TargetApp& target,
                                Completion done)
{
    // Tested before the target, so an empty text succeeds at once and a switch of window after the
    // last character is no failure. With the list "a", "\n", "b", indexes 0 to 2 post a key each
    // and index 3 completes.
    if (index == characters.size())
        return done(std::nullopt);
    // What was typed so far stays; nothing more may land in another window.
    if (!m_activeApp.isStillFrontmost(target))
        return done(InsertionError::targetChanged);
    // Refers into the list, so it must not be used once the list is moved into the callback below.
    const QString& character = characters.at(index);
    if (character == u"\n" || character == u"\r\n")
        m_events.postKey(SyntheticEvents::keyReturn);
    else
        m_events.postCharacter(character);
    m_later.after(typingPause, [this, characters = std::move(characters), index, target, done] {
        typeFrom(characters, index + 1, target, done);
    });
}
