/*
 * Connects the app's outside ways in, which are the text service, voice access, the summon entry
 * and links, to the flower and the coordinator. Bus requests and links arrive through objects
 * owned here, whose callbacks lead back into AppDelegate. Those callbacks hold a weak pointer to
 * the shared cell m_self instead of a bare this, so a late call finds nothing and does nothing.
 * The flower, coordinator, gate and repository must exist before the methods that dereference them
 * run. A failed publish is logged and startup goes on.
 */
#include "OrvalinAppKit/Startup/AppDelegate.h"

#include "OrvalinAppKit/Entry/ServiceRequests.h"
#include "OrvalinAppKit/Entry/UrlEntryPoints.h"
#include "OrvalinAppKit/Entry/SummonEntry.h"
#include "OrvalinAppKit/Entry/VoiceIntents.h"
#include "OrvalinAppKit/Entry/VoiceRequests.h"
#include "OrvalinAppKit/Flower/FlowerAssembly.h"
#include "OrvalinAppKit/Flower/VanelRunner.h"
#include "OrvalinAppKit/Windows/SharedPromptWindowController.h"
#include "OrvalinCore/Storage/InsertSecret.h"
#include "OrvalinCore/Support/Log.h"
#include "OrvalinServices/Execution/ExecutionCoordinator.h"
#include "OrvalinServices/Execution/OrvalinService.h"

void AppDelegate::offerTextService()
{
    m_serviceRequests = std::make_unique<ServiceRequests>(*m_promptService, *m_gate, m_platform.scheduler);
    m_serviceRequests->autopickSlot = ServiceRequests::autopickFromEnvironment();
    // Callbacks are set before publishing, so a request that comes in over the bus finds them in
    // place.
    connectServiceRequests();
    if (m_platform.sessionBus && !m_promptService->publish(*m_platform.sessionBus))
        Log::event(QStringLiteral("text_service_unpublished"));
}

// A request opens the flower on its text; the chosen vanel's text answers it
// instead of being inserted, and hiding the ring ends it with none.
void AppDelegate::connectServiceRequests()
{
    std::weak_ptr<AppDelegate*> self = m_self;
    // Two checks in one: the cell may be gone, or it may still exist but hold null. Locking keeps
    // the cell alive, not the AppDelegate it points to.
    auto alive = [self]() -> AppDelegate* {
        const auto app = self.lock();
        return app ? *app : nullptr;
    };
    m_serviceRequests->openFlower = [alive](const QString& text) {
        if (AppDelegate* app = alive())
            app->beginServiceRequest(text);
    };
    m_serviceRequests->activateSlot = [alive](int slot) {
        if (AppDelegate* app = alive())
            app->m_flower->controller().activateSlot(slot);
    };
    m_serviceRequests->closeFlower = [alive] {
        if (AppDelegate* app = alive())
            app->m_flower->controller().close();
    };
    m_serviceRequests->onEnded = [alive] {
        if (AppDelegate* app = alive())
            app->endServiceRequest();
    };
    // This runs on every hide, including that of a ring opened by shortcut with no request
    // waiting, so deliver gets an empty result then too.
    m_flower->onRingVisibilityChanged = [alive](bool visible) {
        if (AppDelegate* app = alive(); app && !visible)
            app->m_serviceRequests->deliver(std::nullopt);
    };
}

void AppDelegate::beginServiceRequest(const QString& text)
{
    // Selection and text callback are set before the summon, so both are in place by the time a
    // vanel can be chosen.
    m_coordinator->serviceSelection = text;
    m_coordinator->onServiceText = [self = std::weak_ptr(m_self)](const QString& rendered) {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->m_serviceRequests->deliver(rendered);
    };
    // The request has just passed the lock: one request asks once.
    m_flower->summon(true);
}

void AppDelegate::endServiceRequest()
{
    // Both are cleared together, so a later ordinary run does not see the old request's text or
    // send its result to deliver.
    m_coordinator->serviceSelection.reset();
    m_coordinator->onServiceText = nullptr;
}

// Builds a runner from two closures: one snapshots the context, the other executes a vanel and
// passes done on to the coordinator. Each call returns a separate runner, one for voice and one
// for links. Once the app is gone, both closures do nothing and done is dropped uncalled.
VanelRunner AppDelegate::outsideRunner()
{
    std::weak_ptr<AppDelegate*> self = m_self;
    return VanelRunner{[self] {
                           if (auto alive = self.lock(); alive && *alive)
                               (*alive)->m_coordinator->snapshotContext();
                       },
                       [self](const Vanel& vanel, std::function<void(std::optional<QString>)> done) {
                           if (auto alive = self.lock(); alive && *alive)
                               (*alive)->m_coordinator->execute(vanel, std::move(done));
                       }};
}

// Voice tools and scripts reach the prompts beside the text service, under
// the app's one bus name.
void AppDelegate::offerVoiceAccess()
{
    m_voice = std::make_unique<VoiceRequests>(*m_repository, *m_gate, m_platform.scheduler, outsideRunner());
    // Built on *m_voice, so m_voice has to be made first.
    m_voiceIntents = std::make_unique<VoiceIntents>(*m_voice);
    if (m_platform.sessionBus && !m_voiceIntents->publish(*m_platform.sessionBus, OrvalinService::serviceName))
        Log::event(QStringLiteral("voice_access_unpublished"));
    // Desktops that bind keys themselves run "orvalin --summon", which lands here.
    m_summonEntry = std::make_unique<SummonEntry>([self = std::weak_ptr(m_self)] {
        // Unlike the service callbacks, this one also checks m_flower, so a summon without a
        // flower is ignored.
        if (auto alive = self.lock(); alive && *alive && (*alive)->m_flower)
            (*alive)->m_flower->summon();
    });
    if (m_platform.sessionBus && !m_summonEntry->publish(*m_platform.sessionBus))
        Log::event(QStringLiteral("summon_entry_unpublished"));
}

// The widget's insert links carry a secret made afresh at every start, that
// only this user's programs can read.
void AppDelegate::makeLinkEntryPoints()
{
    const std::optional<QString> secret = InsertSecret::make(InsertSecret::folder());
    if (!secret)
        Log::event(QStringLiteral("insert_secret_unwritten"));
    // Without a secret the link entry points are still made, and they receive the empty optional.
    m_links = std::make_unique<UrlEntryPoints>(*m_repository, *m_gate, outsideRunner(), secret);
    m_links->showAlert = [self = std::weak_ptr(m_self)](const QString& title, const QString& text) {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->showNotice(title, text);
    };
    m_links->showSharedLink = [self = std::weak_ptr(m_self)](const QString& link) {
        auto alive = self.lock();
        // Gives false when the app is gone, otherwise whatever show reports.
        return alive && *alive && (*alive)->sharedPrompt().show(link);
    };
    openLinks = [self = std::weak_ptr(m_self)](const QStringList& links) {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->m_links->open(links);
    };
}

void AppDelegate::openLaunchLinks()
{
    const QStringList links = UrlEntryPoints::linksIn(m_arguments);
    // openLinks is empty until it is assigned, as makeLinkEntryPoints does, so that must run first
    // or the launch links are silently dropped.
    if (!links.isEmpty() && openLinks)
        openLinks(links);
}
