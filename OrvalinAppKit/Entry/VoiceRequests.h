#pragma once

#include "OrvalinAppKit/Entry/PromptEntity.h"
#include "OrvalinAppKit/Flower/VanelRunner.h"

#include <chrono>
#include <memory>

class LockGate;
class Scheduler;
class VanelRepository;

// Voice tools and scripts use the prompts of the default board that put text
// somewhere, in outline order. A request is answered at once; the vanel runs
// after a short pause, behind the app lock, into whatever app is in front by
// then. Only what the list offers ever runs: no switched-off vanel, group or
// workflow.
class VoiceRequests {
public:
    enum class VoiceOutcome { inserted, missing };

    // Lets the speaker's or the script's own window give the keyboard back.
    static constexpr std::chrono::milliseconds pause{700};

    VoiceRequests(const VanelRepository& repository, LockGate& gate, Scheduler& scheduler, VanelRunner runner);
    ~VoiceRequests();
    VoiceRequests(const VoiceRequests&) = delete;
    VoiceRequests& operator=(const VoiceRequests&) = delete;

    PromptEntities voicePrompts() const;
    // The id in any letter case.
    VoiceOutcome voiceInsert(const QString& promptID);

    static QString missingDialog();

private:
    const VanelRepository& m_repository;
    LockGate& m_gate;
    Scheduler& m_scheduler;
    VanelRunner m_runner;
    std::shared_ptr<VoiceRequests*> m_self;
};
