#pragma once

#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/State/ExecutionContext.h"
#include "OrvalinCore/Support/GuardedSteps.h"
#include "OrvalinCore/Templating/TemplateEngine.h"
#include "OrvalinServices/Documents/DocumentReader.h"
#include "OrvalinServices/Text/InsertionError.h"
#include "OrvalinServices/Text/TargetApp.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class ActiveApplicationService;
class AIKeyStore;
class Clock;
class InsertionService;
class QNetworkAccessManager;
class QObject;
class Scheduler;
class SelectionService;
class VanelRepository;
class Workspace;

// Runs one vanel: fills its template with the selection, the clipboard, the
// front app's name and the date and puts the result into the app that was in
// front when the ring opened; or opens its link or app; or asks the user's AI
// service and puts the answer in. A run ends with one message for the user,
// or none when it went well. Text that did not land is left on the clipboard.
class ExecutionCoordinator {
public:
    using Done = std::function<void(std::optional<QString> message)>;

    static constexpr std::chrono::milliseconds returnDelay{180};

    // What a run reaches; each outlives the coordinator.
    struct Services {
        VanelRepository& repository;
        SelectionService& selection;
        InsertionService& insertion;
        ActiveApplicationService& activeApp;
        AIKeyStore& aiKeys;
        QNetworkAccessManager& network;
        Workspace& workspace;
        Scheduler& scheduler;
        const Clock& clock;
        DocumentReader documents = DocumentReader();
    };

    explicit ExecutionCoordinator(Services services, TemplateEngine engine = TemplateEngine());
    ~ExecutionCoordinator();
    ExecutionCoordinator(const ExecutionCoordinator&) = delete;
    ExecutionCoordinator& operator=(const ExecutionCoordinator&) = delete;

    // Freezes the app in front as the target and peeks at its selection; called
    // when the ring is about to open and before any other route runs a vanel.
    // Tells whether text is selected.
    bool snapshotContext();
    // `done` runs once, later or at once, unless the coordinator is gone first.
    void execute(const Vanel& vanel, Done done);
    // The one message of a run whose text went in all the same: it went
    // without the selection.
    static QString selectionLeftOutNotice();

    const std::optional<ExecutionContext>& context() const { return m_context; }
    const std::optional<TargetApp>& frozenTarget() const { return m_frozenTarget; }

    // Set only while a text-service request is answered: its text stands in
    // for the selection, and the result goes to `onServiceText` instead of
    // into an app.
    std::optional<QString> serviceSelection;
    std::function<void(const QString&)> onServiceText;
    // Told each text the coordinator puts on the clipboard while clipboard
    // history is on.
    std::function<void(const QString&)> onCopied;
    // Told why, when a run could not store what it changes (a vanel's text
    // taken from its document); the run itself goes on.
    std::function<void(const QString& reason)> onWriteFailed;

private:
    // The selection, and whether it was left out because the clipboard it
    // would have been copied through could not be read whole.
    using SelectionReady = std::function<void(std::optional<QString>, bool leftOut)>;

    void askAI(const Vanel& vanel, Done done);
    void askAIWithKey(const Vanel& vanel, const TargetApp& target, const QString& key, Done done);
    void runWorkflow(const Vanel& vanel, Done done);
    void deliverText(const Vanel& vanel, const TargetApp& target, Done done);
    void deliverClipboardEntry(const Vanel& vanel, const TargetApp& target, Done done);
    void deliverRendered(const Vanel& vanel, const TargetApp& target, const QString& text, bool pressesReturn,
                         Done done);
    void finishDelivery(const QString& text, bool pressesReturn, Done done);

    Vanel followingItsDocument(Vanel vanel);
    void selectionFor(const QString& templateText, const TargetApp& target, SelectionReady ready);
    std::optional<QString> peeked() const;
    TemplateContext templateContext(const std::optional<QString>& selection, const TargetApp& target) const;
    void copyAndTell(const QString& text);
    template <typename Step>
    auto guarded(Step step);

    Services m_services;
    TemplateEngine m_engine;
    std::optional<ExecutionContext> m_context;
    std::optional<TargetApp> m_frozenTarget;
    // Replies of the AI service and the completions of other services do
    // nothing once the coordinator is gone.
    std::unique_ptr<QObject> m_replyContext;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    GuardedSteps m_later;
};
