#include "OrvalinAppKit/Entry/VoiceRequests.h"

#include "OrvalinAppKit/Lock/LockGate.h"
#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinCore/Models/Vanels/VoicePrompts.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/JsonCodec.h"
#include "OrvalinCore/Support/Scheduler.h"

#include <QCoreApplication>

namespace {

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

VoiceRequests::~VoiceRequests()
{
    *m_self = nullptr;
}

QString VoiceRequests::missingDialog()
{
    return QCoreApplication::translate("VoiceRequests", "Open Orvalin and pick a prompt.");
}

PromptEntities VoiceRequests::voicePrompts() const
{
    PromptEntities entities;
    for (const Vanel& vanel : listed(m_repository))
        entities.push_back({JsonCodec<QUuid>::text(vanel.id), StarterText::name(vanel)});
    return entities;
}

VoiceRequests::VoiceOutcome VoiceRequests::voiceInsert(const QString& promptID)
{
    const std::optional<QUuid> id = JsonCodec<QUuid>::parse(promptID);
    if (!id)
        return VoiceOutcome::missing;
    const std::vector<Vanel> vanels = listed(m_repository);
    const auto found = std::find_if(vanels.begin(), vanels.end(), [&](const Vanel& v) { return v.id == *id; });
    if (found == vanels.end())
        return VoiceOutcome::missing;

    std::weak_ptr<VoiceRequests*> self = m_self;
    m_gate.perform({LockGate::Area::ring}, QStringLiteral("use a prompt"), [self, vanel = *found] {
        const auto alive = self.lock();
        if (!alive || !*alive)
            return;
        (*alive)->m_scheduler.after(pause, [self, vanel] {
            const auto still = self.lock();
            if (still && *still)
                (*still)->m_runner.run(vanel);
        });
    });
    return VoiceOutcome::inserted;
}
