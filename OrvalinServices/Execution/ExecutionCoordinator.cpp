#include "OrvalinServices/Execution/ExecutionCoordinator.h"

#include "OrvalinCore/AI/AIRequest.h"
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/Clock.h"
#include "OrvalinCore/Support/Localized.h"
#include "OrvalinCore/Support/TextRules.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinCore/Templating/WorkflowLink.h"
#include "OrvalinServices/AI/AIClient.h"
#include "OrvalinServices/AI/AIKeyStore.h"
#include "OrvalinServices/Desktop/ActiveApplicationService.h"
#include "OrvalinServices/Text/InsertionService.h"
#include "OrvalinServices/Text/SelectionService.h"
#include "Platform/Workspace.h"

#include <QCoreApplication>
#include <QObject>

namespace {

struct ExecutionCoordinatorText {
    Q_DECLARE_TR_FUNCTIONS(ExecutionCoordinator)
};

// A sentence about a vanel: its name, then the rest.
QString aboutVanel(const Vanel& vanel, const char* rest)
{
    return ExecutionCoordinatorText::tr(rest).arg(UnicodeText::isolated(vanel.name));
}

QString invalidTemplate(const Vanel& vanel)
{
    //: Shown to the customer; %1 is a vanel's name
    return aboutVanel(vanel, QT_TRANSLATE_NOOP("ExecutionCoordinator", "%1 has an invalid template. Edit it to fix."));
}

bool isEmpty(const std::optional<QString>& text)
{
    return !text || text->isEmpty();
}

// Starters and pack prompts store their English text, which is the key of
// their translation.
QString templateTextOf(const Vanel& vanel)
{
    if (DefaultVanels::isUntouchedStarter(vanel) || vanel.isPackPrompt())
        return Localized::tr(vanel.templateText);
    return vanel.templateText;
}

// A text sent right away ends where it ends; otherwise, when nothing was
// selected, what the user types next starts a paragraph of its own.
QString finishedText(const QString& rendered, bool pressesReturn, const std::optional<QString>& selection,
                     ActionType action)
{
    if (pressesReturn)
        return TextRules::trimmedEnd(rendered, TextRules::isAnySpace);
    if (isEmpty(selection) && action.value() != ActionType::replaceSelection)
        return TextRules::trimmedEnd(rendered, TextRules::isAnySpace) + QStringLiteral("\n\n");
    return rendered;
}

// A run without the selection goes on; the user hears why it is missing,
// unless the run ends with a message of its own.
ExecutionCoordinator::Done tellingSelectionLeftOut(bool leftOut, ExecutionCoordinator::Done done)
{
    if (!leftOut)
        return done;
    return [done = std::move(done)](std::optional<QString> message) {
        done(message ? message : ExecutionCoordinator::selectionLeftOutNotice());
    };
}

} // namespace

QString ExecutionCoordinator::selectionLeftOutNotice()
{
    return ExecutionCoordinatorText::tr("Your selection was left out: the app holding your clipboard did not answer.",
                                        "Shown after a vanel ran without the selected text, which could not be "
                                        "copied without losing what the clipboard held");
}

ExecutionCoordinator::ExecutionCoordinator(Services services, TemplateEngine engine)
    : m_services(std::move(services)),
      m_engine(std::move(engine)),
      m_replyContext(std::make_unique<QObject>()),
      m_later(m_services.scheduler)
{
}

ExecutionCoordinator::~ExecutionCoordinator() = default;

template <typename Step>
auto ExecutionCoordinator::guarded(Step step)
{
    return [alive = std::weak_ptr<int>(m_alive), step = std::move(step)](auto&&... arguments) {
        if (alive.lock())
            step(std::forward<decltype(arguments)>(arguments)...);
    };
}

bool ExecutionCoordinator::snapshotContext()
{
    m_frozenTarget = m_services.activeApp.frontmost();
    const TargetApp target = m_frozenTarget.value_or(TargetApp{});
    ExecutionContext context;
    context.targetBundleID = target.bundleID;
    context.targetAppName = target.name;
    if (m_frozenTarget)
        context.targetPID = target.pid;
    context.capturedAt = m_services.clock.now();
    bool hasText = false;
    if (serviceSelection) {
        context.peekedSelection = serviceSelection;
        hasText = !serviceSelection->isEmpty();
    } else {
        const SelectionResult peek = m_services.selection.peek();
        context.peekedSelection = peek.text;
        hasText = peek.hasText();
    }
    m_context = context;
    return hasText;
}

void ExecutionCoordinator::execute(const Vanel& vanel, Done done)
{
    switch (vanel.actionType.value()) {
    case ActionType::aiTransform:
        return askAI(vanel, std::move(done));
    case ActionType::openURL:
    case ActionType::launchApp:
    case ActionType::runShortcut:
    case ActionType::chain:
    case ActionType::unknown:
        return runWorkflow(vanel, std::move(done));
    case ActionType::insertTemplate:
    case ActionType::replaceSelection:
    case ActionType::copyToClipboard:
    case ActionType::group:
        break;
    }
    std::optional<TargetApp> target = m_frozenTarget;
    // Copying needs no app to put the text into, and a text-service request
    // answers the program that asked.
    if (!target && (serviceSelection || vanel.actionType.value() == ActionType::copyToClipboard))
        target = TargetApp{};
    if (!target)
        return done(message(InsertionError::noTarget));
    if (!vanel.actionType.isImplementedInV1())
        //: Shown to the customer; %1 is a vanel's name
        return done(aboutVanel(vanel, QT_TRANSLATE_NOOP("ExecutionCoordinator", "%1 uses an action type this version can't run yet.")));
    if (!vanel.linkedDocument)
        return deliverText(vanel, *target, std::move(done));
    // Read off the event loop: a large or strange document holds up nothing.
    m_services.documents.readLater(*vanel.linkedDocument, m_replyContext.get(),
                                   guarded([this, vanel, target = *target, done](DocumentText read) {
                                       deliverText(followingItsDocument(vanel, read), target, done);
                                   }));
}

// Only the vanel as stored follows its document into the store. A variant
// made for one run (Copy on the peek card runs it as a copy action) or an
// older copy is no record to write: its other fields would replace the stored
// ones and spread by sync. A text the store refuses is not kept in memory
// either, so the vanel never passes for following its document (nor syncs so)
// and the next run tries again.
Vanel ExecutionCoordinator::followingItsDocument(Vanel vanel, const DocumentText& read)
{
    const QString* text = std::get_if<QString>(&read);
    if (!text || *text == vanel.templateText)
        return vanel;
    const bool asStored = m_services.repository.vanel(vanel.id) == vanel;
    vanel.templateText = *text;
    if (!asStored)
        return vanel;
    if (const auto failure = m_services.repository.upsertIfWritten(vanel, true); failure && onWriteFailed)
        onWriteFailed(message(*failure));
    return vanel;
}

void ExecutionCoordinator::deliverText(const Vanel& vanel, const TargetApp& target, Done done)
{
    if (vanel.isClipboardEntry())
        return deliverClipboardEntry(vanel, target, std::move(done));
    const QString templateText = templateTextOf(vanel);
    TemplateEngine::Parsed parsed = TemplateEngine::parse(templateText);
    if (parsed.error) {
        // A document is delivered as written, braces and all.
        if (!vanel.linkedDocument)
            return done(invalidTemplate(vanel));
        parsed.tokens = {TemplateToken::literal(templateText)};
    }
    selectionFor(templateText, target,
                 guarded([this, vanel, target, tokens = std::move(parsed.tokens),
                          done](std::optional<QString> selection, bool leftOut) {
                     const bool pressesReturn =
                         vanel.pressesReturn.value_or(false) || m_services.repository.settings().sendsRightAway;
                     const QString rendered = m_engine.render(tokens, templateContext(selection, target));
                     deliverRendered(vanel, target, finishedText(rendered, pressesReturn, selection, vanel.actionType),
                                     pressesReturn, tellingSelectionLeftOut(leftOut, done));
                 }));
}

// A remembered clipboard text goes in exactly as it was copied.
void ExecutionCoordinator::deliverClipboardEntry(const Vanel& vanel, const TargetApp& target, Done done)
{
    const QString& text = vanel.templateText;
    if (serviceSelection) {
        if (onServiceText)
            onServiceText(text);
        return done(std::nullopt);
    }
    m_services.insertion.insert(text, target, guarded([this, text, done](std::optional<InsertionError> error) {
        // Already in the history: it is not recorded again.
        if (error)
            m_services.insertion.copyToClipboard(text);
        done(error ? std::optional(message(*error)) : std::nullopt);
    }));
}

void ExecutionCoordinator::deliverRendered(const Vanel& vanel, const TargetApp& target, const QString& text,
                                           bool pressesReturn, Done done)
{
    if (vanel.actionType.value() == ActionType::copyToClipboard) {
        copyAndTell(text);
        //: Shown to the customer
        return done(ExecutionCoordinatorText::tr("Copied."));
    }
    if (serviceSelection) {
        if (onServiceText)
            onServiceText(text);
        return done(std::nullopt);
    }
    auto delivered = guarded([this, text, pressesReturn, done](std::optional<InsertionError> error) {
        if (!error)
            return finishDelivery(text, pressesReturn, done);
        copyAndTell(text);
        done(message(*error));
    });
    if (vanel.typesInsteadOfPaste.value_or(false))
        m_services.insertion.type(text, target, std::move(delivered));
    else
        m_services.insertion.insert(text, target, std::move(delivered));
}

void ExecutionCoordinator::finishDelivery(const QString& text, bool pressesReturn, Done done)
{
    const auto alsoCopy = [this, text, done] {
        if (m_services.repository.settings().alsoCopyWhenInserting)
            copyAndTell(text);
        done(std::nullopt);
    };
    if (!pressesReturn)
        return alsoCopy();
    m_later.after(returnDelay, [this, alsoCopy] {
        m_services.insertion.pressReturn();
        alsoCopy();
    });
}

void ExecutionCoordinator::selectionFor(const QString& templateText, const TargetApp& target,
                                        SelectionReady ready)
{
    const std::optional<QString> seen = peeked();
    if (!TemplateEngine::requiresSelection(templateText) || !isEmpty(seen))
        return ready(seen, false);
    m_services.selection.capture(target, guarded([this, ready](SelectionResult captured) {
        if (captured.hasText())
            return ready(captured.text, false);
        switch (m_services.repository.settings().selectionFallback) {
        case SelectionFallback::useClipboard:
            return ready(m_services.selection.currentClipboard(), captured.clipboardUnread);
        case SelectionFallback::insertBare:
            return ready(QString(), captured.clipboardUnread);
        }
    }));
}

std::optional<QString> ExecutionCoordinator::peeked() const
{
    return m_context ? m_context->peekedSelection : std::nullopt;
}

TemplateContext ExecutionCoordinator::templateContext(const std::optional<QString>& selection,
                                                      const TargetApp& target) const
{
    return {selection, m_services.selection.currentClipboard(), target.name, m_services.clock.now()};
}

void ExecutionCoordinator::copyAndTell(const QString& text)
{
    m_services.insertion.copyToClipboard(text);
    if (m_services.repository.clipboardHistoryOn() && onCopied)
        onCopied(text);
}

void ExecutionCoordinator::askAI(const Vanel& vanel, Done done)
{
    // The answer goes into an app; a text-service request does not stand in.
    if (!m_frozenTarget)
        return done(message(InsertionError::noTarget));
    //: Shown to the customer; %1 is a vanel's name
    const QString noService =
        aboutVanel(vanel, QT_TRANSLATE_NOOP("ExecutionCoordinator", "Choose an AI service and add your key in Settings, AI, to use %1."));
    const auto provider = m_services.repository.settings().aiProvider;
    if (!provider)
        return done(noService);
    m_services.aiKeys.load(*provider, guarded([this, vanel, target = *m_frozenTarget, noService,
                                               done](std::optional<QString> key) {
        if (!key)
            return done(noService);
        askAIWithKey(vanel, target, *key, done);
    }));
}

void ExecutionCoordinator::askAIWithKey(const Vanel& vanel, const TargetApp& target, const QString& key, Done done)
{
    const QString templateText = templateTextOf(vanel);
    TemplateEngine::Parsed parsed = TemplateEngine::parse(templateText);
    if (parsed.error)
        return done(invalidTemplate(vanel));
    const auto send = [this, target, key, tokens = std::move(parsed.tokens), done](const QString& selection,
                                                                                  bool leftOut) {
        const Settings settings = m_services.repository.settings();
        const AIProvider provider = *settings.aiProvider;
        const QString prompt = m_engine.render(tokens, templateContext(selection, target));
        const HttpRequest request =
            AIRequest::make(provider, settings.aiModelFor(provider), key, prompt, std::nullopt);
        AIClient::send(m_services.network, request, provider, m_replyContext.get(),
                       [this, target, done = tellingSelectionLeftOut(leftOut, done)](AIAnswer answer) {
                           if (const auto* error = std::get_if<AIError>(&answer))
                               return done(error->message);
                           const QString text = std::get<QString>(answer);
                           m_services.insertion.insert(
                               text, target, guarded([this, text, done](std::optional<InsertionError> error) {
                                   if (!error)
                                       return done(std::nullopt);
                                   copyAndTell(text);
                                   //: Shown to the customer
                                   done(ExecutionCoordinatorText::tr(
                                       "The answer is on your clipboard: it could not be typed in."));
                               }));
                       });
    };
    if (const auto seen = peeked(); !isEmpty(seen))
        return send(*seen, false);
    m_services.selection.capture(target, guarded([send](SelectionResult captured) {
        send(captured.text.value_or(QString()), captured.clipboardUnread);
    }));
}

void ExecutionCoordinator::runWorkflow(const Vanel& vanel, Done done)
{
    const QString input = peeked().value_or(QString());
    switch (vanel.actionType.value()) {
    case ActionType::runShortcut:
        if (!WorkflowLink::shortcut(vanel.templateText, input))
            //: Shown to the customer; %1 is a vanel's name
            return done(aboutVanel(vanel, QT_TRANSLATE_NOOP("ExecutionCoordinator", "%1 needs the name of a Shortcut. Edit it to add one.")));
        //: Shown to the customer; %1 is a vanel's name
        return done(aboutVanel(vanel, QT_TRANSLATE_NOOP("ExecutionCoordinator", "%1 runs a Shortcut, and Shortcuts are not available on this computer.")));
    case ActionType::launchApp: {
        const QString desktopID = TextRules::trimmed(vanel.templateText, TextRules::isAnySpace);
        m_services.workspace.launchApp(desktopID, guarded([vanel, done](Workspace::Launch launch) {
            switch (launch) {
            case Workspace::Launch::started:
                return done(std::nullopt);
            case Workspace::Launch::notInstalled:
                //: Shown to the customer; %1 is a vanel's name
                return done(aboutVanel(vanel, QT_TRANSLATE_NOOP("ExecutionCoordinator", "%1 opens an app that is not on this computer.")));
            case Workspace::Launch::failed:
                //: Shown to the customer; %1 is a vanel's name
                return done(aboutVanel(vanel, QT_TRANSLATE_NOOP("ExecutionCoordinator", "%1 could not open that app.")));
            }
        }));
        return;
    }
    case ActionType::openURL: {
        const auto url = WorkflowLink::url(vanel.templateText, input, m_services.selection.currentClipboard(),
                                           m_services.clock, m_engine);
        if (!url)
            //: Shown to the customer; %1 is a vanel's name
            return done(aboutVanel(vanel, QT_TRANSLATE_NOOP("ExecutionCoordinator", "%1 has a link that does not look right. Edit it to fix.")));
        if (!m_services.workspace.openUrl(*url))
            //: Shown to the customer; %1 is a vanel's name
            return done(aboutVanel(vanel, QT_TRANSLATE_NOOP("ExecutionCoordinator", "%1 could not open its link.")));
        return done(std::nullopt);
    }
    default:
        //: Shown to the customer; %1 is a vanel's name
        return done(aboutVanel(vanel, QT_TRANSLATE_NOOP("ExecutionCoordinator", "%1 uses an action this version can't run yet.")));
    }
}
