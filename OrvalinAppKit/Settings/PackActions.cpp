/*
 * Carries the Packs tab's clicks to the coordinator or the store and brings the outcome back to
 * the model. Adding and checking answer through a callback, which clears the loading flag;
 * removing writes to the store directly and leaves that flag alone. The closures are tied to
 * m_self, the shared pointer that the destructor sets to null. Both hooks for refreshing and
 * announcing changes are optional.
 */
#include "OrvalinAppKit/Settings/PackActions.h"

#include "OrvalinAppKit/Settings/SettingsCopy.h"
#include "OrvalinCore/Storage/StoreFileError.h"
#include "OrvalinCore/Storage/VanelRepository.h"
#include "OrvalinCore/Support/WhileAlive.h"
#include "OrvalinServices/Packs/PackCoordinator.h"
#include "OrvalinUI/Settings/PreferencesModel.h"

#include <QCoreApplication>
#include <QLocale>

PackActions::PackActions(PreferencesModel& model, PackCoordinator& coordinator, VanelRepository& repository,
                         Hooks hooks)
    : m_model(model)
    , m_coordinator(coordinator)
    , m_repository(repository)
    , m_hooks(std::move(hooks))
    , m_self(std::make_shared<PackActions*>(this))
{
    m_model.onSubscribePack = whileAlive(m_self, [](PackActions& self, const PackSummary& pack) { self.subscribe(pack); });
    m_model.onUnsubscribePack =
        whileAlive(m_self, [](PackActions& self, const PackSummary& pack) { self.unsubscribe(pack); });
    m_model.onRefreshPacks = whileAlive(m_self, [](PackActions& self) { self.refresh(); });
    m_coordinator.onChanged = whileAlive(m_self, [](PackActions& self) { self.coordinatorChanged(); });
}

PackActions::~PackActions()
{
    *m_self = nullptr;
}

void PackActions::subscribe(const PackSummary& pack)
{
    // Set before the call, so that an answer given at once still has the last word and the flag
    // does not stay on.
    m_model.setPacksAreLoading(true);
    m_coordinator.subscribe(pack, whileAlive(m_self, [](PackActions& self, std::optional<QString> message) {
        // Passed on even when there is no message, so a success replaces the error of an earlier
        // attempt.
        self.m_model.setPacksError(std::move(message));
        self.m_model.setPacksAreLoading(false);
        if (self.m_hooks.refreshModel)
            self.m_hooks.refreshModel();
    }));
}

void PackActions::unsubscribe(const PackSummary& pack)
{
    // Without the hook the pack is removed with no question.
    if (!m_hooks.askToRemove)
        return remove(pack);
    // The pack is captured by copy, since the answer may come after the caller's reference has
    // ended.
    m_hooks.askToRemove(pack, whileAlive(m_self, [pack](PackActions& self, bool removes) {
        if (removes)
            self.remove(pack);
    }));
}

void PackActions::remove(const PackSummary& pack)
{
    // A removal the store refused must not look done: the row would come back
    // at the next start.
    if (const auto failure = m_repository.unsubscribeFromPack(pack.id))
        m_model.setPacksError(message(*failure));
    // Runs after a refusal too, so the model is refreshed whether or not the pack went.
    coordinatorChanged();
    if (m_hooks.refreshModel)
        m_hooks.refreshModel();
}

void PackActions::refresh()
{
    m_model.setPacksAreLoading(true);
    m_coordinator.check(true, whileAlive(m_self, [](PackActions& self, std::optional<QString> message) {
        // An arrived notice wins. With neither a notice nor an error the user is told all is
        // current; with an error alone the notice is cleared. The message must be tested before it
        // is moved below.
        std::optional<QString> notice = self.m_coordinator.arrivedNotice();
        if (!notice && !message) {
            //: Notice on the Packs tab after a check that found nothing new
            notice = QCoreApplication::translate("PackActions", "You have the latest prompts.");
        }
        self.m_model.setPacksError(std::move(message));
        self.m_model.setPacksNotice(std::move(notice));
        self.m_model.setPacksAreLoading(false);
        if (self.m_hooks.refreshModel)
            self.m_hooks.refreshModel();
    }));
}

void PackActions::coordinatorChanged()
{
    // Unlike refresh, this leaves the shown notice in place when nothing has arrived.
    if (auto notice = m_coordinator.arrivedNotice())
        m_model.setPacksNotice(std::move(notice));
    if (m_hooks.refreshModel)
        m_hooks.refreshModel();
    if (m_hooks.settingsChanged)
        m_hooks.settingsChanged();
}

void PackActions::feedRows(SettingsCopy& copy, const PackCoordinator& coordinator)
{
    copy.packRows = [&coordinator] { return coordinator.rows(); };
}

std::optional<QString> PackActions::newPromptsMenuTitle(const QStringList& arrived)
{
    // In an English locale, the names A and B give "New Prompts in A and B…".
    if (arrived.isEmpty())
        return std::nullopt;
    //: Menu item. %1 is a list of pack names, already joined and translated by the system
    return QCoreApplication::translate("PackActions", "New Prompts in %1…")
        .arg(QLocale().createSeparatedList(arrived));
}
