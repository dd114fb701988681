/*
 * Answers two requests, for the list of prompts and for the use of one, and puts both through the
 * lock gate before the repository is read. A passed check carries on inside the gate's callback; a
 * refused one answers `locked` and reads nothing. A use then goes through named(), the wait on the
 * scheduler and the runner, and the message the runner ends with decides the outcome. These
 * callbacks may run after the object has gone, so they reach it through a weak hold on m_self and
 * still give an answer when it is no longer there.
 */
#include "OrvalinAppKit/Entry/VoiceRequests.h"

#include "OrvalinAppKit/Lock/LockGate.h"
#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinCore/Models/Vanels/VoicePrompts.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/JsonCodec.h"
#include "OrvalinCore/Support/Scheduler.h"
#include "OrvalinServices/Execution/ExecutionCoordinator.h"

#include <QCoreApplication>

namespace {

// Both the list and the lookup in named() are built on this, so a name or id can reach only what
// the list would show. The store is asked afresh each time.
std::vector<Vanel> listed(const VanelRepository& repository)
{
    return VoicePrompts::ordered(repository.allVanelsIn(repository.defaultBoard().id));
}

} // namespace

VoiceRequests::VoiceRequests(const VanelRepository& repository, LockGate& gate, Scheduler& scheduler,
                             VanelRunner runner)
    : m_repository(repository)
    , m_gate(gate)
    , m_scheduler(scheduler)
    , m_runner(std::move(runner))
    , m_self(std::make_shared<VoiceRequests*>(this))
{
}

// A callback that has locked m_self shares the cell, so an expired weak pointer is not the only
// sign of a gone object: the null tells it too.
VoiceRequests::~VoiceRequests()
{
    *m_self = nullptr;
}

QString VoiceRequests::missingDialog()
{
    return QCoreApplication::translate("VoiceRequests", "Open Orvalin and pick a prompt.");
}

QString VoiceRequests::lockedDialog()
{
    return QCoreApplication::translate("VoiceRequests", "Orvalin is locked: your password was not given.");
}

// The name is the one shown to the user, the id is text from the same codec named() parses with,
// so either can be handed back to voiceInsert().
PromptEntities VoiceRequests::voicePrompts() const
{
    PromptEntities entities;
    for (const Vanel& vanel : listed(m_repository))
        entities.push_back({JsonCodec<QUuid>::text(vanel.id), StarterText::name(vanel)});
    return entities;
}

// Both values go in with a single arg() call, so a file name that itself contains `%2` is left as
// it is.
QString VoiceRequests::unreadableDialog() const
{
    //: %1 is one or more file names, %2 the folder that holds them
    return QCoreApplication::translate("VoiceRequests",
                                       "Orvalin could not read %1 in %2, so it cannot tell which prompts there are.")
        .arg(m_repository.unreadableFiles().join(QStringLiteral(", ")), m_repository.storeDirectory());
}

void VoiceRequests::shownPrompts(Listed answered)
{
    std::weak_ptr<VoiceRequests*> self = m_self;
    m_gate.perform(
        {LockGate::Area::ring}, QStringLiteral("show your prompts"),
        [self, answered] {
            // An unreadable store is reported before the list is built, since an empty or partial
            // list would pass for the real one. A gone object gets the same answer.
            const auto alive = self.lock();
            if (!alive || !*alive || (*alive)->m_repository.vanelsUnreadable())
                return answered(VoiceOutcome::unreadable);
            answered((*alive)->voicePrompts());
        },
        [answered] { answered(VoiceOutcome::locked); });
}

void VoiceRequests::voiceInsert(const QString& prompt, Used used)
{
    std::weak_ptr<VoiceRequests*> self = m_self;
    m_gate.perform(
        {LockGate::Area::ring}, QStringLiteral("use a prompt"),
        [self, prompt, used] {
            const auto alive = self.lock();
            if (!alive || !*alive)
                return used(VoiceOutcome::missing, {});
            const std::optional<Vanel> vanel = (*alive)->named(prompt);
            // Asked only when nothing matched: a prompt that was found runs even if some file did
            // not read, while an unmatched name may belong to a vanel that was not loaded.
            if (!vanel && (*alive)->m_repository.vanelsUnreadable())
                return used(VoiceOutcome::unreadable, {});
            if (!vanel)
                return used(VoiceOutcome::missing, {});
            (*alive)->m_scheduler.after(pause, [self, vanel = *vanel, used] {
                // The object can go during the pause, so it is looked for again. The vanel was
                // copied beforehand, so a change in the store meanwhile does not alter what the
                // runner is given.
                const auto still = self.lock();
                if (!still || !*still)
                    return used(VoiceOutcome::missing, {});
                (*still)->m_runner.run(vanel, [vanel, used](const std::optional<QString>& message) {
                    // What a copying vanel leaves on the clipboard is its very
                    // purpose, and a text that went in without the selection
                    // went in.
                    if (!message || vanel.actionType == ActionType::copyToClipboard
                        || *message == ExecutionCoordinator::selectionLeftOutNotice())
                        return used(VoiceOutcome::inserted, {});
                    used(VoiceOutcome::notInserted, *message);
                });
            });
        },
        [used] { used(VoiceOutcome::locked, {}); });
}

// A vanel the system wrote is shown in the user's language but still answers
// to its stored English name, which a script written before a change of
// language still uses. The name shown goes first.
std::optional<Vanel> VoiceRequests::named(const QString& wanted) const
{
    const std::vector<Vanel> vanels = listed(m_repository);
    const auto shownName = [](const Vanel& vanel) { return StarterText::name(vanel); };
    const auto englishName = [](const Vanel& vanel) {
        // No value here never equals the wanted text, so a vanel without a translated name is
        // matched by its shown name alone.
        return StarterText::translatesName(vanel) ? std::optional(vanel.name) : std::nullopt;
    };
    // When several vanels bear the same exact name, the first in list order wins.
    const auto firstCalled = [&](const auto& nameOf) -> std::optional<Vanel> {
        const auto found = std::find_if(vanels.begin(), vanels.end(),
                                        [&](const Vanel& vanel) { return nameOf(vanel) == wanted; });
        return found == vanels.end() ? std::nullopt : std::optional(*found);
    };
    if (std::optional<Vanel> shown = firstCalled(shownName))
        return shown;
    if (std::optional<Vanel> english = firstCalled(englishName))
        return english;
    // Letter case is ignored only after both exact passes failed, and a tie is not guessed at.
    // With prompts `Reply` and `reply`, asking for `REPLY` counts two and moves on to the id,
    // while `reply` was settled above. A vanel matching by both its names counts once.
    std::optional<Vanel> folded;
    int foldedCount = 0;
    for (const Vanel& vanel : vanels) {
        const std::optional<QString> english = englishName(vanel);
        if (shownName(vanel).compare(wanted, Qt::CaseInsensitive) == 0
            || (english && english->compare(wanted, Qt::CaseInsensitive) == 0)) {
            folded = vanel;
            ++foldedCount;
        }
    }
    if (foldedCount == 1)
        return folded;
    const std::optional<QUuid> id = JsonCodec<QUuid>::parse(wanted);
    if (!id)
        return std::nullopt;
    const auto found = std::find_if(vanels.begin(), vanels.end(), [&](const Vanel& v) { return v.id == *id; });
    return found == vanels.end() ? std::nullopt : std::optional(*found);
}
