#include "OrvalinServices/Text/InsertionService.h"

#include "OrvalinCore/Support/Log.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinServices/Desktop/ActiveApplicationService.h"
#include "OrvalinServices/Desktop/PermissionsManager.h"
#include "OrvalinServices/Text/AutoIndentingEditors.h"
#include "OrvalinServices/Text/ClipboardClaim.h"
#include "OrvalinServices/Text/TerminalEmulators.h"
#include "Platform/Accessibility.h"
#include "Platform/HotKeys.h"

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
    if (desktop.primary)
        m_primaryGuardian.emplace(*desktop.primary);
}

void InsertionService::insert(const QString& text, const TargetApp& target, Completion done)
{
    if (const auto failure = preconditionFailure())
        return done(failure);
    bringBack(target, [this, text, target, done](std::optional<InsertionError> failure) {
        if (failure)
            return done(failure);
        if (insertViaAccessibility(text)) {
            Log::event(QStringLiteral("insert.accessibility"));
            return done(std::nullopt);
        }
        // A paste the target ignores cannot be noticed, so it counts as done.
        insertViaPaste(text, target, done, [this, text, target, done] {
            Log::event(QStringLiteral("insert.typed"), {{QStringLiteral("clipboardUnreadable"), 1}});
            typeFrom(UnicodeText::characters(text), 0, target, done);
        });
    });
}

void InsertionService::type(const QString& text, const TargetApp& target, Completion done)
{
    if (const auto failure = preconditionFailure())
        return done(failure);
    bringBack(target, [this, text, target, done](std::optional<InsertionError> failure) {
        if (failure)
            return done(failure);
        typeFrom(UnicodeText::characters(text), 0, target, done);
    });
}

void InsertionService::pressReturn()
{
    m_events.postKey(SyntheticEvents::keyReturn);
}

void InsertionService::copyToClipboard(const QString& text)
{
    m_desktop.clipboard.replace({PasteboardGuard::plainText(text)});
}

std::optional<InsertionError> InsertionService::preconditionFailure() const
{
    if (!m_canUseAccessibilityAPI || !m_permissions.isAccessibilityTrusted())
        return InsertionError::permissionDenied;
    if (m_permissions.isSecureInputActive())
        return InsertionError::secureInputActive;
    return std::nullopt;
}

void InsertionService::bringBack(const TargetApp& target, Completion next)
{
    if (m_activeApp.isStillFrontmost(target))
        return next(std::nullopt);
    if (!m_activeApp.reactivate(target))
        return next(InsertionError::targetChanged);
    m_later.after(activationSettle, [this, target, next] { awaitFront(target, activationSettle, next); });
}

// Keys sent while one of our own windows still has the keyboard would land
// there, not in the target.
void InsertionService::awaitFront(const TargetApp& target, std::chrono::milliseconds waited, Completion next)
{
    if (m_activeApp.isStillFrontmost(target)) {
        if (waited > activationSettle)
            Log::event(QStringLiteral("insert.keyboardBack"), {{QStringLiteral("waitedMs"), double(waited.count())}});
        return next(std::nullopt);
    }
    if (!m_activeApp.ownWindowInFront())
        return next(InsertionError::targetChanged);
    if (waited >= keyboardReturnBound) {
        Log::event(QStringLiteral("insert.keyboardNotBack"));
        return next(InsertionError::keyboardNotBack);
    }
    m_later.after(keyboardReturnCheck, [this, target, waited, next] {
        awaitFront(target, waited + keyboardReturnCheck, next);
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

// A clipboard that could not be read whole is never borrowed: given back, it
// would hold less than before, or nothing. `unborrowable` puts the text in
// another way then.
void InsertionService::insertViaPaste(const QString& text, const TargetApp& target, Completion done,
                                      const std::function<void()>& unborrowable)
{
    const bool pastesPrimary =
        TerminalEmulators::pasteKeyFor(target.windowClass) == TerminalEmulators::PasteKey::shiftInsert
        && m_primaryGuardian;
    std::optional<PasteboardGuard::Snapshot> clipboard = m_guardian.snapshot();
    std::optional<PasteboardGuard::Snapshot> primary;
    if (clipboard && pastesPrimary)
        primary = m_primaryGuardian->snapshot();
    if (!clipboard || (pastesPrimary && !primary))
        return unborrowable();
    Borrowed borrowed{std::move(*clipboard), std::move(primary), &m_desktop.clipboard, target};
    m_guardian.writeTransient(text);
    if (pastesPrimary) {
        m_primaryGuardian->writeTransient(text);
        borrowed.pastedFrom = m_desktop.primary;
    }
    // A key pressed before the clipboard took the text would paste what was
    // there: the user's own clipboard, a password perhaps. A clipboard that
    // never takes it is given up on.
    std::vector<const Clipboard*> written{&m_desktop.clipboard};
    if (borrowed.primary)
        written.push_back(m_desktop.primary);
    ClipboardClaim::whenSettled(m_later, written, [this, borrowed, target, done, unborrowable](bool taken) {
        if (!taken) {
            Log::event(QStringLiteral("insert.clipboardNotTaken"));
            m_guardian.restore(borrowed.clipboard);
            if (borrowed.primary)
                m_primaryGuardian->restore(*borrowed.primary);
            return unborrowable();
        }
        Log::event(QStringLiteral("insert.paste"));
        postPasteKey(target);
        m_later.after(pasteWindow, [this, borrowed, done] { restoreOncePasted(borrowed, pasteWindow, done); });
    });
}

// Ctrl+V types a control character in a terminal; each takes its own key.
void InsertionService::postPasteKey(const TargetApp& target)
{
    switch (TerminalEmulators::pasteKeyFor(target.windowClass).value_or(TerminalEmulators::PasteKey::controlShiftV)) {
    case TerminalEmulators::PasteKey::controlShiftV:
        if (TerminalEmulators::isTerminal(target.windowClass))
            return m_events.postKey(SyntheticEvents::keyV, KeySender::Modifier::controlShift);
        return m_events.postControlKey(SyntheticEvents::keyV);
    case TerminalEmulators::PasteKey::shiftInsert:
        return m_events.postKey(SyntheticEvents::keyInsert, KeySender::Modifier::shift);
    }
}

void InsertionService::restoreOncePasted(Borrowed borrowed, std::chrono::milliseconds waited, Completion done)
{
    const bool taken = pasteTaken(borrowed, waited);
    if (!taken && waited < waitBound(borrowed)) {
        m_later.after(pasteFetchCheck, [this, borrowed, waited, done] {
            restoreOncePasted(borrowed, waited + pasteFetchCheck, done);
        });
        return;
    }
    Log::event(QStringLiteral("insert.clipboardGivenBack"),
               {{QStringLiteral("asked"), borrowed.asked ? 1.0 : 0.0},
                {QStringLiteral("waitedMs"), double(waited.count())},
                {QStringLiteral("fetches"), double(borrowed.pastedFrom->writtenTextFetches())},
                {QStringLiteral("beingFetched"), borrowed.pastedFrom->writtenTextIsBeingFetched() ? 1.0 : 0.0}});
    restore(borrowed, done);
}

std::chrono::milliseconds InsertionService::waitBound(const Borrowed& borrowed)
{
    if (borrowed.asked)
        return pasteAnswerBound;
    return borrowed.pastedFrom->writtenTextIsBeingFetched() ? pasteFetchingBound : pasteFetchBound;
}

// Giving the clipboard back before the target took the text would paste the
// user's old clipboard instead. The target has taken it once it fetched it as
// often as it does for a paste, or once it took the clipboard over to paste
// from its own copy. While it asks the user about the paste, nothing is taken
// yet; once the question is gone, the paste window is the target's to fetch in.
bool InsertionService::pasteTaken(Borrowed& borrowed, std::chrono::milliseconds waited) const
{
    const Clipboard& pastedFrom = *borrowed.pastedFrom;
    const int fetches = pastedFrom.writtenTextFetches();
    const bool takenOver = fetches > 0 && !pastedFrom.lastReplaceTook();
    if (m_activeApp.showsDialogOver(borrowed.target)) {
        borrowed.asked = true;
        borrowed.answeredAt.reset();
        return false;
    }
    if (borrowed.asked) {
        if (!borrowed.answeredAt)
            borrowed.answeredAt = waited;
        return takenOver || waited - *borrowed.answeredAt >= pasteWindow;
    }
    return takenOver || fetches >= TerminalEmulators::fetchesToPaste(borrowed.target.windowClass);
}

void InsertionService::restore(const Borrowed& borrowed, Completion done)
{
    m_guardian.restore(borrowed.clipboard);
    std::vector<const Clipboard*> restored{&m_desktop.clipboard};
    if (borrowed.primary) {
        m_primaryGuardian->restore(*borrowed.primary);
        restored.push_back(m_desktop.primary);
    }
    ClipboardClaim::whenTaken(m_later, restored, [done] { done(std::nullopt); });
}

void InsertionService::typeFrom(QStringList characters, qsizetype index, const TargetApp& target,
                                Completion done)
{
    if (index == characters.size())
        return done(std::nullopt);
    // What was typed so far stays; nothing more may land in another window.
    if (!m_activeApp.isStillFrontmost(target))
        return done(InsertionError::targetChanged);
    if (m_desktop.keyboard && m_desktop.keyboard->isKeyDown(keyEscape))
        return done(InsertionError::stopped);
    // Each character waits until the desktop took the one before: typing
    // keeps the desktop's pace, Escape and a change of window stop it in
    // time, and a key the desktop refused ends it there.
    const auto typeNext = [this, characters, index, target, done](std::optional<InsertionError>) {
        m_events.whenDelivered([this, characters, index, target, done](bool delivered) {
            if (!delivered) {
                Log::event(QStringLiteral("insert.keysNotDelivered"), {{QStringLiteral("typed"), double(index)}});
                return done(InsertionError::failed);
            }
            m_later.after(typingPause, [this, characters, index, target, done] {
                typeFrom(characters, index + 1, target, done);
            });
        });
    };
    const QString& character = characters.at(index);
    // The Tab key moves the focus in most fields (a browser's form, a
    // dialog), so the rest of the text would land elsewhere. A terminal takes
    // the key itself.
    if (character == u"\t" && !TerminalEmulators::isTerminal(target.windowClass))
        return typeAsText(character, target, typeNext);
    if (character == u"\n" || character == u"\r\n")
        return typeLineBreak(target, typeNext);
    m_events.postCharacter(character);
    typeNext(std::nullopt);
}

// An editor that indents a new line like the one before would indent every
// typed line again, on top of the indentation the text itself brings.
void InsertionService::typeLineBreak(const TargetApp& target, Completion next)
{
    KeySender::Modifier modifier = KeySender::Modifier::none;
    if (const auto plain = AutoIndentingEditors::plainLineBreakFor(target.windowClass)) {
        switch (*plain) {
        case AutoIndentingEditors::LineBreak::shiftReturn:
            modifier = KeySender::Modifier::shift;
            break;
        case AutoIndentingEditors::LineBreak::controlReturn:
            modifier = KeySender::Modifier::control;
            break;
        case AutoIndentingEditors::LineBreak::asText:
            return typeAsText(QStringLiteral("\n"), target, next);
        }
    }
    m_events.postKey(SyntheticEvents::keyReturn, modifier);
    next(std::nullopt);
}

// Through the accessibility interface, or else pasted; where the clipboard
// cannot be borrowed, the key itself is the one way left.
void InsertionService::typeAsText(const QString& text, const TargetApp& target, Completion next)
{
    if (insertViaAccessibility(text))
        return next(std::nullopt);
    insertViaPaste(text, target, next, [this, text, next] {
        if (text == u"\n")
            m_events.postKey(SyntheticEvents::keyReturn);
        else
            m_events.postCharacter(text);
        next(std::nullopt);
    });
}
