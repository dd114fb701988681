#include "OrvalinServices/Text/SelectionService.h"

#include "OrvalinCore/Support/Clock.h"
#include "OrvalinCore/Support/Log.h"
#include "OrvalinCore/Support/TextRules.h"
#include "OrvalinServices/Desktop/PermissionsManager.h"
#include "OrvalinServices/Text/ClipboardClaim.h"
#include "OrvalinServices/Text/TerminalEmulators.h"
#include "Platform/Accessibility.h"
#include "Platform/WindowPing.h"

#include <algorithm>
#include <vector>

const QString SelectionService::capabilitiesName = QStringLiteral("capabilities");

SelectionService::SelectionService(PermissionsManager& permissions, JSONFileStore store,
                                   bool canUseAccessibilityAPI, Desktop desktop)
    : m_permissions(permissions),
      m_store(std::move(store)),
      m_canUseAccessibilityAPI(canUseAccessibilityAPI),
      m_desktop(desktop),
      m_guardian(desktop.clipboard),
      m_events(desktop.keys),
      m_later(desktop.scheduler),
      m_lateCopyWatch(desktop.scheduler)
{
    load();
}

SelectionService::~SelectionService()
{
    if (m_copy) {
        giveClipboardBack();
        if (onBorrowClipboard)
            onBorrowClipboard(false);
    }
    endLateCopyWatch();
}

void SelectionService::load()
{
    // One bad entry makes the whole file count as absent.
    const auto entries = m_store.load<std::vector<AppCapability>>(capabilitiesName);
    if (!entries)
        return;
    for (const AppCapability& entry : *entries)
        m_capabilities[entry.bundleID] = entry.selectionPath;
}

SelectionResult SelectionService::peek()
{
    const PeekOutcome outcome = peekOutcome();
    if (outcome.kind == PeekOutcome::Kind::text)
        return {outcome.text, SelectionSource::accessibility};
    return {};
}

SelectionService::PeekOutcome SelectionService::peekOutcome()
{
    if (!m_canUseAccessibilityAPI || !m_permissions.isAccessibilityTrusted())
        return {};
    const auto selection = m_desktop.accessibility.focusedSelectedText();
    if (!selection)
        return {};
    if (selection->isEmpty())
        return {PeekOutcome::Kind::definitivelyEmpty, {}};
    return {PeekOutcome::Kind::text, TextRules::unifiedLineEnds(*selection)};
}

void SelectionService::capture(const TargetApp& target, Completion done)
{
    const std::optional<QString>& bundleID = target.bundleID;
    if (!m_canUseAccessibilityAPI || m_permissions.isSecureInputActive())
        return done({});
    if (bundleID && knownCapability(*bundleID) == AppCapability::Path::clipboard)
        return copyOrNothing(target, done);
    const PeekOutcome outcome = peekOutcome();
    switch (outcome.kind) {
    case PeekOutcome::Kind::text:
        remember(AppCapability::Path::accessibility, bundleID);
        return done({outcome.text, SelectionSource::accessibility});
    case PeekOutcome::Kind::definitivelyEmpty:
        // A terminal's accessible text never holds its selection, which it
        // keeps in PRIMARY alone.
        if (TerminalEmulators::isTerminal(target.windowClass))
            return done(frontAppPrimary());
        // The app answers; nothing is selected, so a copy would find nothing.
        remember(AppCapability::Path::accessibility, bundleID);
        return done({});
    case PeekOutcome::Kind::unknown:
        break;
    }
    copyOrNothing(target, done);
}

void SelectionService::copyOrNothing(const TargetApp& target, const Completion& done)
{
    if (TerminalEmulators::isTerminal(target.windowClass))
        return done(frontAppPrimary());
    if (m_desktop.primaryFirst)
        if (SelectionResult primary = frontAppPrimary(); primary.hasText())
            return done(primary);
    // A second copy would save the first one's emptied clipboard and put that
    // back last, losing what the user had copied.
    if (m_copy)
        return done({});
    std::optional<PasteboardGuard::Snapshot> saved = m_guardian.snapshot();
    // A copy over a clipboard that could not be read whole would lose what it
    // held; PRIMARY is the one other way to the selection.
    if (!saved) {
        SelectionResult primary = frontAppPrimary();
        primary.clipboardUnread = !primary.hasText();
        return done(primary);
    }
    syntheticCopy(std::move(*saved), target.window,
                  [this, bundleID = target.bundleID, done](std::optional<QString> text) {
        if (!text || text->isEmpty())
            return done({});
        remember(AppCapability::Path::clipboard, bundleID);
        done({TextRules::unifiedLineEnds(*text), SelectionSource::clipboard});
    });
}

// PRIMARY keeps the text last selected; it is the front app's selection only
// when that app made it, not another program's older one.
SelectionResult SelectionService::frontAppPrimary() const
{
    if (!m_desktop.primary || !m_desktop.primary->isOwnedByTheFrontApp())
        return {};
    const auto text = m_desktop.primary->plainText();
    if (!text || text->isEmpty())
        return {};
    return {TextRules::unifiedLineEnds(*text), SelectionSource::clipboard};
}

void SelectionService::syntheticCopy(PasteboardGuard::Snapshot saved, quint64 window,
                                     std::function<void(std::optional<QString>)> done)
{
    endLateCopyWatch();
    m_copy = PendingCopy{std::move(saved), m_desktop.clipboard.changeCount(), window, {}, {}, false, std::move(done)};
    if (onBorrowClipboard)
        onBorrowClipboard(true);
    m_desktop.clipboard.replace({});
    // Ctrl+C before the clipboard was emptied would let the user's own text
    // pass for the selection, and a clear still on its way would wipe the copy.
    // A clipboard that never empties (a Wayland desktop ignores our writes
    // while none of our windows has the keyboard) cannot tell a copy at all.
    ClipboardClaim::whenSettled(m_later, {&m_desktop.clipboard}, [this](bool taken) {
        if (!taken) {
            Log::event(QStringLiteral("selection.clearNotTaken"));
            return finishCopy(std::nullopt);
        }
        postCopyKey();
    });
}

void SelectionService::postCopyKey()
{
    m_events.postControlKey(SyntheticEvents::keyC);
    m_copy->keyAt = m_desktop.clock.now();
    m_copy->deadline = m_copy->keyAt.addMSecs(copyDeadline.count());
    // Asked after the key, the target answers once it has handled it.
    m_copy->awaitingAnswer = m_desktop.ping && m_copy->window != 0 && m_desktop.ping->ask(m_copy->window);
    if (m_copy->awaitingAnswer)
        m_copy->deadline = m_copy->keyAt.addMSecs(copyBound.count());
    pollCopy();
}

void SelectionService::followTheAnswer(const QDateTime& now)
{
    if (!m_copy->awaitingAnswer || !m_desktop.ping->hasAnswered(m_copy->window))
        return;
    m_copy->awaitingAnswer = false;
    const qint64 answer = m_copy->keyAt.msecsTo(now);
    Log::event(QStringLiteral("selection.copyAnswered"), {{QStringLiteral("afterKeyMs"), double(answer)}});
    const QDateTime bound = m_copy->keyAt.addMSecs(copyBound.count());
    const auto least = m_desktop.ping->programAnswers() ? copyDeadline : desktopAnswerDeadline;
    m_copy->deadline = std::min(now.addMSecs(std::max<qint64>(answer, least.count())), bound);
}

void SelectionService::pollCopy()
{
    // A copy already there at the deadline still counts. Clearing already
    // changed the count, so in effect this waits for text.
    if (m_desktop.clipboard.changeCount() != m_copy->countBefore) {
        const auto text = m_desktop.clipboard.plainText();
        if (text && !text->isEmpty()) {
            Log::event(QStringLiteral("selection.copied"),
                       {{QStringLiteral("afterKeyMs"), double(m_copy->keyAt.msecsTo(m_desktop.clock.now()))},
                        {QStringLiteral("characters"), double(text->size())}});
            return finishCopy(text);
        }
    }
    const QDateTime now = m_desktop.clock.now();
    followTheAnswer(now);
    if (now >= m_copy->deadline) {
        // Nothing selected, or a target too far behind: the log tells which
        // if its copy comes later.
        Log::event(QStringLiteral("selection.copyTimedOut"),
                   {{QStringLiteral("afterKeyMs"), double(m_copy->keyAt.msecsTo(now))}});
        return finishCopy(std::nullopt);
    }
    m_later.after(copyPollStep, [this] { pollCopy(); });
}

void SelectionService::finishCopy(std::optional<QString> result)
{
    auto done = std::move(m_copy->done);
    const PasteboardGuard::Snapshot saved = m_copy->saved;
    giveClipboardBack();
    // An app that copied has answered; one that did not may still do it.
    if (!result) {
        m_watchingLateCopy = true;
        const quint64 writes = m_desktop.clipboard.writeCount();
        m_lateCopyWatch.after(lateCopyCheck, [this, saved, writes] { undoLateCopy(saved, writes, lateCopyCheck); });
    } else if (onBorrowClipboard) {
        onBorrowClipboard(false);
    }
    // The caller hears back once the user's clipboard is in place again.
    ClipboardClaim::whenTaken(m_later, {&m_desktop.clipboard},
                              [done = std::move(done), result = std::move(result)] { done(result); });
}

void SelectionService::giveClipboardBack()
{
    m_guardian.restore(m_copy->saved);
    m_copy.reset();
}

// The copy of the app in front that comes after the clipboard was given back
// is the late answer to Ctrl+C; the user's clipboard goes back over it. A copy
// of another program is left alone, and a write of ours since (a paste's
// text) ends the watch: the paste gives the clipboard back itself.
void SelectionService::undoLateCopy(PasteboardGuard::Snapshot saved, quint64 writes, std::chrono::milliseconds waited)
{
    const Clipboard& clipboard = m_desktop.clipboard;
    if (clipboard.writeCount() != writes)
        return endLateCopyWatch();
    if (!clipboard.lastReplaceTook() && clipboard.isOwnedByTheFrontApp()) {
        Log::event(QStringLiteral("selection.lateCopyUndone"),
                   {{QStringLiteral("afterGivenBackMs"), double(waited.count())}});
        m_guardian.restore(saved);
        return endLateCopyWatch();
    }
    if (waited >= lateCopyBound)
        return endLateCopyWatch();
    m_lateCopyWatch.after(lateCopyCheck, [this, saved, writes, waited] {
        undoLateCopy(saved, writes, waited + lateCopyCheck);
    });
}

void SelectionService::endLateCopyWatch()
{
    if (!m_watchingLateCopy)
        return;
    m_lateCopyWatch.cancel();
    m_watchingLateCopy = false;
    if (onBorrowClipboard)
        onBorrowClipboard(false);
}

void SelectionService::remember(AppCapability::Path path, const std::optional<QString>& bundleID)
{
    if (!bundleID || bundleID->isEmpty())
        return;
    const auto known = m_capabilities.find(*bundleID);
    if (known != m_capabilities.end() && known->second == path)
        return;
    m_capabilities[*bundleID] = path;

    const QDateTime now = m_desktop.clock.now();
    std::vector<AppCapability> entries;
    for (const auto& [app, selectionPath] : m_capabilities)
        entries.push_back({app, selectionPath, now});
    // Unsaved, the way is still known for this run and written with the next change.
    m_store.save(entries, capabilitiesName);
}

std::optional<AppCapability::Path> SelectionService::knownCapability(const QString& bundleID) const
{
    const auto known = m_capabilities.find(bundleID);
    if (known == m_capabilities.end())
        return std::nullopt;
    return known->second;
}

std::optional<QString> SelectionService::currentClipboard() const
{
    const auto text = m_desktop.clipboard.plainText();
    if (!text)
        return std::nullopt;
    return TextRules::unifiedLineEnds(*text);
}
