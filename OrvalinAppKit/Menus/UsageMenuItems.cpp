/*
 * Builds the AI usage parts of a tray menu: rows at the top for single services, and a submenu
 * with one status item per web service. Settings and usage are read from the repository and the
 * coordinator at each build, and nothing is kept between menus. addRows takes its order from
 * rowServices and gives each service either a sign-in item or a usage row; addSubmenu works
 * through addServiceItem, which words its items with submenuTitle. The items' handlers refer to
 * the hooks and to the actions object, so both must outlive the menus built here.
 */
#include "OrvalinAppKit/Menus/UsageMenuItems.h"

#include "OrvalinAppKit/Menus/StatusMenu.h"
#include "OrvalinAppKit/Menus/StatusMenuActions.h"
#include "OrvalinAppKit/Usage/UsageCoordinator.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/Clock.h"
#include "OrvalinCore/Support/Localized.h"
#include "OrvalinGlance/Usage/UsageBarCard.h"
#include "OrvalinGlance/Usage/UsageMenuHeader.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QWidgetAction>

#include <algorithm>

namespace {

// The hook as it is when the item is chosen; an item without one is shown
// disabled rather than doing nothing.
QAction* addHookItem(QMenu& menu, const QString& title, const std::function<void()>& hook)
{
    auto* action = new QAction(StatusMenu::literalTitle(title), &menu);
    // The handler keeps a reference to the hook, not a copy: a hook replaced after the menu was
    // built is the one that runs, and one emptied since is caught by the inner test. Whether the
    // item is enabled is settled once, here.
    if (hook)
        QObject::connect(action, &QAction::triggered, action, [&hook] {
            if (hook)
                hook();
        });
    else
        action->setEnabled(false);
    menu.addAction(action);
    return action;
}

} // namespace

UsageMenuItems::UsageMenuItems(Sources sources, StatusMenuActions& actions)
    : m_sources(sources)
    , m_actions(actions)
{
}

// Governs both the rows and the usage lines in the submenu; in a sandboxed app it is false
// whatever the setting says.
bool UsageMenuItems::meterShows() const
{
    return m_sources.repository.settings().usageMeterOn && !m_sources.sandboxed;
}

bool UsageMenuItems::hasRow(AIService service) const
{
    const UsageCoordinator& usage = m_sources.usage;
    switch (service) {
    // Claude has a row even with no usage windows while it needs a sign-in, because that row is
    // where the sign-in starts.
    case AIService::claude: return !usage.windows(service).empty() || usage.needsSignIn(service);
    case AIService::chatgpt: return !usage.windows(service).empty();
    case AIService::gemini:
    case AIService::copilot: return true;
    case AIService::siri: return usage.appleIntelligenceOn();
    }
    return false;
}

std::vector<AIService> UsageMenuItems::rowServices(std::optional<AIService> focus) const
{
    const Settings settings = m_sources.repository.settings();
    std::vector<AIService> shown;
    // The focused service goes in untested, and the loop then skips it so that it is not listed
    // twice. With services A, B, C that all qualify and a focus on B, the result is B, A, C. An
    // empty focus equals no service, so nothing is skipped.
    if (focus)
        shown.push_back(*focus);
    for (const AIService service : UsageCoordinator::services()) {
        if (service != focus && settings.usageFlower(service).inMenu && hasRow(service))
            shown.push_back(service);
    }
    return shown;
}

void UsageMenuItems::addRows(QMenu& menu, std::optional<AIService> focus) const
{
    if (!meterShows())
        return;
    const std::vector<AIService> shown = rowServices(focus);
    for (const AIService service : shown) {
        if (service == AIService::claude && m_sources.usage.needsSignIn(service))
            addClaudeSignIn(menu);
        else
            addRow(menu, service);
    }
    // A focused service alone is enough for the separator; with no rows the menu does not start
    // with a stray line.
    if (!shown.empty())
        menu.addSeparator();
}

// Until Claude is signed in, its whole row is the way to sign in.
void UsageMenuItems::addClaudeSignIn(QMenu& menu) const
{
    const AIService claude = AIService::claude;
    QAction* signIn = addHookItem(menu, m_sources.usage.line(claude), m_actions.hooks.signInToClaude);
    const Bloom look = m_sources.repository.settings().usageFlower(claude).bloom();
    const QImage image = UsageBloomView(look, 0, UsageBloomView::Dot::none, true)
                             .image(UsageCoordinator::imagePoints, UsageCoordinator::imageScale);
    if (!image.isNull())
        signIn->setIcon(QIcon(QPixmap::fromImage(image)));
}

void UsageMenuItems::addRow(QMenu& menu, AIService service) const
{
    const UsageCoordinator& usage = m_sources.usage;
    const Settings settings = m_sources.repository.settings();
    // One reading of the clock serves the captions and the header, so they cannot disagree about
    // the time left.
    const QDateTime now = m_sources.clock.now();
    std::vector<UsageMenuHeader::Row> rows;
    for (const UsageWindow& window : usage.windows(service))
        rows.push_back({window, UsageBarCard::caption(window, now)});
    const bool siri = service == AIService::siri;
    // The panel draws no widget: the service's name and its usage line instead.
    if (StatusMenu::isDrawnByThePanel(menu)) {
        auto* line = new QAction(StatusMenu::literalTitle(title(service) + QStringLiteral(": ") + usage.line(service)),
                                 &menu);
        line->setEnabled(false);
        menu.addAction(line);
        return;
    }
    // Siri gets no status word. The flag for Apple Intelligence being off can only matter for a
    // focused Siri row, since hasRow drops Siri from the others in that state.
    auto* header = new UsageMenuHeader(settings.usageFlower(service), title(service), rows, usage.line(service),
                                       siri ? std::nullopt : std::optional(usage.statusWord(service)),
                                       usage.trouble(service), siri && !usage.appleIntelligenceOn(),
                                       usage.dot(service), now);
    header->setCountsDown(settings.usageCountsDown);
    header->setAccessibleName(title(service));
    auto* row = new QWidgetAction(&menu);
    // The action takes ownership of the header, which was made without a parent, and goes with the
    // menu itself.
    row->setDefaultWidget(header);
    menu.addAction(row);
}

void UsageMenuItems::addSubmenu(QMenu& menu) const
{
    auto* submenu = new QMenu(&menu);
    for (const AIService service : webServices())
        addServiceItem(*submenu, service);
    if (!m_sources.sandboxed) {
        submenu->addSeparator();
        // Both titles lead to the same hook; the wording tells whether the meter is already on.
        const QString settingsTitle =
            m_sources.repository.settings().usageMeterOn
                ? QCoreApplication::translate("StatusMenu", "AI Usage Settings…", "Menu item")
                : QCoreApplication::translate("StatusMenu", "Show My AI Usage…", "Menu item");
        addHookItem(*submenu, settingsTitle, m_actions.hooks.openUsageSettings);
    }
    auto* item = new QAction(QCoreApplication::translate("StatusMenu", "AI Usage", "Menu item"), &menu);
    // setMenu takes no ownership: the submenu is a child of the menu and is deleted with it.
    item->setMenu(submenu);
    menu.addAction(item);
}

// Empty means that the submenu says nothing about usage for this service; addServiceItem also uses
// that as its test.
QString UsageMenuItems::submenuLine(AIService service) const
{
    return meterShows() && reportsUsage(service) ? m_sources.usage.line(service) : QString();
}

// Joins the parts as "name: status. line", or just "name: status" when there is no usage line.
QString UsageMenuItems::submenuTitle(AIService service) const
{
    const QString line = submenuLine(service);
    QString text = title(service) + QStringLiteral(": ") + m_sources.usage.statusWord(service);
    if (!line.isEmpty())
        text += QStringLiteral(". ") + line;
    return text;
}

void UsageMenuItems::addServiceItem(QMenu& submenu, AIService service) const
{
    const UsageCoordinator& usage = m_sources.usage;
    const QString title = submenuTitle(service);
    QAction* item = nullptr;
    // A needed sign-in counts only while the usage line is shown. With the meter off the item
    // opens the status page, as it does for a service that is signed in.
    if (!submenuLine(service).isEmpty() && usage.needsSignIn(service)) {
        item = addHookItem(submenu, title,
                           service == AIService::claude ? m_actions.hooks.signInToClaude
                                                        : m_actions.hooks.openUsageSettings);
    } else {
        item = new QAction(StatusMenu::literalTitle(title), &submenu);
        QObject::connect(item, &QAction::triggered, item,
                         [&actions = m_actions, service] { actions.openStatusPage(QVariant(rawValue(service))); });
        submenu.addAction(item);
    }
    item->setData(rawValue(service));
    item->setIcon(QIcon(QPixmap::fromImage(UsageCoordinator::dot(usage.status(service)))));
}
