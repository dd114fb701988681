#pragma once

#include "OrvalinCommand/PromptEntity.h"
#include "OrvalinAppKit/Flower/VanelRunner.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

class LockGate;
class Scheduler;
class VanelRepository;

// Voice tools and scripts use the prompts of the default board that put text
// somewhere, in outline order. Like the ring, they name and run vanels, so
// while the app lock guards the ring they first ask the owner, and tell
// nothing of the prompts (not even whether one of a name exists) until the
// check has passed. The vanel runs after a short pause into whatever app is
// in front by then, and a use is answered once that run is over, with its
// outcome. Only what the list offers ever runs: no switched-off vanel, group
// or workflow.
class VoiceRequests {
public:
    // `unreadable`: the store's vanels or boards did not read, so what the
    // list would hold is unknown. `notInserted`: the run ended with a message
    // for the user (the text left on the clipboard, say).
    enum class VoiceOutcome { inserted, missing, locked, unreadable, notInserted };
    // The run's message comes with `notInserted`.
    using Used = std::function<void(VoiceOutcome, const QString& message)>;
    // The list, or why there is none (`locked` or `unreadable`).
    using Listed = std::function<void(std::variant<PromptEntities, VoiceOutcome>)>;

    // Lets the speaker's or the script's own window give the keyboard back.
    static constexpr std::chrono::milliseconds pause{700};

    VoiceRequests(const VanelRepository& repository, LockGate& gate, Scheduler& scheduler, VanelRunner runner);
    ~VoiceRequests();
    VoiceRequests(const VoiceRequests&) = delete;
    VoiceRequests& operator=(const VoiceRequests&) = delete;

    // Without the lock: for what already passed it.
    PromptEntities voicePrompts() const;
    void shownPrompts(Listed listed);
    // The prompt by its exact name, else by its name in another letter case
    // when only one has it, else by its id in any letter case.
    void voiceInsert(const QString& prompt, Used used);

    static QString missingDialog();
    static QString lockedDialog();
    // Names the file that did not read, and the folder it is in.
    QString unreadableDialog() const;

private:
    std::optional<Vanel> named(const QString& wanted) const;

    const VanelRepository& m_repository;
    LockGate& m_gate;
    Scheduler& m_scheduler;
    VanelRunner m_runner;
    std::shared_ptr<VoiceRequests*> m_self;
};
