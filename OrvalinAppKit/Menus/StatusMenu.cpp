/*
 * Fills the status menu from the present state of the app. populate empties the menu, adds usage
 * rows, then the status, flower, options and app sections in that order, and styles the result
 * last. Settings, account, lock and recent vanels are read afresh during a fill, so a change shows
 * up at the next one, not in items already made. Choices go out through StatusMenuActions, either
 * to its methods or to its hooks. keepFilled refills a menu whenever it is about to show, and
 * rebuildLater does so from the event loop.
 */
#include "OrvalinAppKit/Menus/StatusMenu.h"

#include "OrvalinAppKit/Lock/LockGate.h"
#include "OrvalinAppKit/Menus/CheckForUpdatesAction.h"
#include "OrvalinAppKit/Menus/StatusMenuActions.h"
#include "OrvalinAppKit/Menus/TextSizeRow.h"
#include "OrvalinAppKit/Menus/UsageMenuItems.h"
#include "OrvalinCore/Models/Looks/VanelLabels.h"
#include "OrvalinCore/Models/Settings/AppAppearance.h"
#include "OrvalinCore/Models/Settings/AppLanguage.h"
#include "OrvalinCore/Models/Settings/SummonShortcut.h"
#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/EnumTraits.h"
#include "OrvalinCore/Support/Localized.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinGlance/Style/SymbolIcon.h"
#include "OrvalinServices/Desktop/PermissionsManager.h"
#include "OrvalinServices/Execution/RecentStore.h"
#include "OrvalinUI/Text/SummonKeysText.h"
#include "OrvalinUI/Text/TextScale.h"
#include "Platform/LoginItem.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QPointer>
#include <QThread>
#include <QWidgetAction>

namespace {

using Run = std::function<void()>;

// Gives the free functions and the class one static tr, which looks words up under the context
// "StatusMenu". Translations are filed by that name, so renaming it would lose them.
struct StatusMenuText {
    Q_DECLARE_TR_FUNCTIONS(StatusMenu)
};

// An item that does nothing would look broken: without a handler it is shown
// disabled.
QAction* addItem(QMenu& menu, const QString& title, Run run)
{
    // The menu is made the parent because empty() deletes just the actions whose parent is the
    // menu.
    auto* action = new QAction(StatusMenu::literalTitle(title), &menu);
    if (run)
        QObject::connect(action, &QAction::triggered, action, std::move(run));
    else
        action->setEnabled(false);
    menu.addAction(action);
    return action;
}

// The mark shows the state at the time of filling. Qt flips it on a click before the handler runs,
// and the handler is not told the new value; the next fill sets the mark from the settings again.
QAction* addSwitch(QMenu& menu, const QString& title, bool on, Run run)
{
    QAction* action = addItem(menu, title, std::move(run));
    action->setCheckable(true);
    action->setChecked(on);
    return action;
}

QAction* addInformation(QMenu& menu, const QString& text)
{
    QAction* action = addItem(menu, text, nullptr);
    action->setEnabled(false);
    return action;
}

QAction* addSymbolItem(QMenu& menu, const QString& title, const QString& symbol, Run run)
{
    QAction* action = addItem(menu, title, std::move(run));
    // The colours are taken from the menu's palette now, so a later palette change reaches the
    // icon at the next fill.
    action->setIcon(SymbolIcon::inTextColours(symbol, menu.palette()));
    return action;
}

// The hook as it is when the item is chosen; nothing when the app lacks it.
Run opener(const Run& hook)
{
    // The returned handler keeps a reference, so `hook` must be a member that outlives the item,
    // never a temporary. A hook that is unset now gives a disabled item, which stays disabled
    // until the next fill even if the hook is set meanwhile.
    if (!hook)
        return nullptr;
    return [&hook] {
        if (hook)
            hook();
    };
}

// Shown beside the item only: the menu is no window that takes keys.
void showKeys(QAction* action, const QKeySequence& keys)
{
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
}

template <RawEnum E>
std::vector<std::pair<QString, QString>> caseChoices()
{
    // Pairs of shown title and stored raw value, in the order of allCases, which is the form
    // choices() takes.
    std::vector<std::pair<QString, QString>> options;
    for (const E value : allCases<E>())
        options.emplace_back(title(value), rawValue(value));
    return options;
}

// The old items go later, not now: one of them may be the item whose choice
// asked for this refill.
void empty(QMenu& menu)
{
    // actions() returns a list of its own, so taking items out of the menu does not disturb the
    // loop. An action with another parent is taken out but left for its owner to delete.
    for (QAction* action : menu.actions()) {
        menu.removeAction(action);
        if (action->parent() == &menu)
            action->deleteLater();
    }
    // Setting a submenu on an action does not give the action ownership; submenus are children of
    // the menu and would pile up with each fill if they were not deleted here. Deeper ones go with
    // their parents.
    for (QMenu* submenu : menu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        submenu->deleteLater();
}

} // namespace

StatusMenu::StatusMenu(Sources sources, StatusMenuActions& actions)
    : m_sources(std::move(sources))
    , m_actions(actions)
{
}

QString StatusMenu::literalTitle(const QString& words)
{
    // Qt reads a single & as the mark of an access key and does not show it. Doubling keeps it
    // visible: "R&D" becomes "R&&D" and is drawn as "R&D".
    QString title = words;
    return title.replace(u'&', QStringLiteral("&&"));
}

// The entry whose value equals `chosen` is checked; if none does, none is. The submenu belongs to
// `parent`, but it appears only once the caller sets it on an item.
QMenu* StatusMenu::choices(const std::vector<std::pair<QString, QString>>& options, const QString& chosen,
                           const std::function<void(const QVariant&)>& action, QMenu& parent)
{
    auto* submenu = new QMenu(&parent);
    for (const auto& [title, value] : options) {
        // The handler takes copies of the action and the value, because `options` may be a
        // temporary that is gone long before a click.
        QAction* item = addSwitch(*submenu, title, value == chosen, [action, value = value] {
            action(QVariant(value));
        });
        item->setData(value);
    }
    return submenu;
}

void StatusMenu::populate(QMenu& menu, std::optional<AIService> focus) const
{
    // Widgets may be touched on the main thread only, so background work must come through
    // rebuildLater or a queued call of its own.
    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
    empty(menu);
    if (m_sources.usage)
        m_sources.usage->addRows(menu, focus);
    addStatusSection(menu);
    addFlowerSection(menu);
    addOptionsSection(menu);
    addAppSection(menu);
    // Last, because it walks the finished items and submenus; anything added after it would keep
    // the default font.
    restyle(menu, m_sources.repository.settings().textSize);
}

void StatusMenu::keepFilled(QMenu& menu) const
{
    // The connection ends with the menu, but it holds this StatusMenu by pointer, so the
    // StatusMenu must outlive any menu it keeps filled.
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [this, &menu] { populate(menu); });
}

// Queued so that a handler started from one of the menu's own items returns before the items are
// replaced. A menu deleted in the meantime is simply not filled. Two calls in a row lead to two
// fills.
void StatusMenu::rebuildLater(QMenu& menu) const
{
    QPointer<QMenu> target(&menu);
    QMetaObject::invokeMethod(
        &menu,
        [this, target] {
            if (target)
                populate(*target);
        },
        Qt::QueuedConnection);
}

std::optional<QString> StatusMenu::summonProblem() const
{
    // A source that was not supplied counts as no problem.
    return m_sources.summonProblem ? m_sources.summonProblem() : std::nullopt;
}

void StatusMenu::addStatusSection(QMenu& menu) const
{
    // With a working shortcut there is one line, ready or cannot type. With a shortcut problem,
    // its own lines come first, and the typing line follows only if permission is missing as well.
    const bool trusted = m_sources.permissions.isAccessibilityTrusted();
    // A shortcut that opens nothing is said first, where the user looks, and
    // the app is not called ready while it is so.
    if (const std::optional<QString> problem = summonProblem()) {
        addSummonProblem(menu, *problem);
        if (!trusted)
            addInformation(menu, StatusMenuText::tr("Orvalin cannot type yet", "Menu item"));
    } else {
        addInformation(menu, trusted ? StatusMenuText::tr("Orvalin is ready", "Menu item") : StatusMenuText::tr("Orvalin cannot type yet", "Menu item"));
    }
    // An unknown version or build is shown as a question mark, as in "Version 2.4.1 (build ?)".
    // Both values go into one arg call, so a % in the first is not taken for a placeholder of the
    // second.
    const auto shown = [](const QString& text) { return text.isEmpty() ? QStringLiteral("?") : text; };
    //: %1 is the version, such as 2.4.1; %2 the number of this build of it
    addInformation(menu, StatusMenuText::tr("Version %1 (build %2)", "Menu item").arg(UnicodeText::isolated(shown(m_sources.version)), UnicodeText::isolated(shown(m_sources.build))));

    if (const std::optional<Account> account = m_sources.repository.account()) {
        //: %1 is the user's e-mail address
        QAction* signedIn = addItem(menu, StatusMenuText::tr("Signed in as %1", "Menu item").arg(UnicodeText::isolated(account->email)), nullptr);
        // addItem disables an item without a handler, and a disabled item would not open its
        // submenu. The other items that carry submenus are enabled again for the same reason.
        signedIn->setEnabled(true);
        auto* submenu = new QMenu(&menu);
        addItem(*submenu, StatusMenuText::tr("Account Settings…", "Menu item"), opener(m_actions.hooks.openAccount));
        submenu->addSeparator();
        addItem(*submenu, StatusMenuText::tr("Sign Out", "Menu item"), opener(m_actions.hooks.signOut));
        signedIn->setMenu(submenu);
    }
    menu.addSeparator();
    if (!trusted) {
        addItem(menu, StatusMenuText::tr("Allow Orvalin to Type for You…", "Menu item"),
                opener(m_actions.hooks.grantAccessibility));
        menu.addSeparator();
    }
}

void StatusMenu::addSummonProblem(QMenu& menu, const QString& problem) const
{
    const QIcon warning = SymbolIcon::inTextColours(QStringLiteral("exclamationmark.triangle"), menu.palette());
    // With no command to bind, the problem's own words are shown and nothing is offered. With one,
    // a short hint replaces those words and a second item copies the command.
    const std::optional<QString> binding = m_sources.summonBinding ? m_sources.summonBinding() : std::nullopt;
    if (!binding) {
        addInformation(menu, problem)->setIcon(warning);
        return;
    }
    // The whole line to add, with the program's path, would make the menu as
    // wide as the screen.
    const QString keys = SummonKeysText::shown(m_sources.repository.settings().summonShortcut);
    //: %1 is a key combination, such as Alt+Space
    addInformation(menu, StatusMenuText::tr("To use %1, bind it in the desktop's settings", "Menu item")
                             .arg(UnicodeText::isolated(keys)))
        ->setIcon(warning);
    // The command is copied into the handler, so a click copies the line as it was when the menu
    // was filled.
    addItem(menu, StatusMenuText::tr("Copy the Bind Command", "Menu item"),
            [&actions = m_actions, line = *binding] { actions.copyText(line); });
}

void StatusMenu::addFlowerSection(QMenu& menu) const
{
    const Settings settings = m_sources.repository.settings();
    QAction* open = addItem(menu, StatusMenuText::tr("Open Vanels", "Menu item"), opener(m_actions.hooks.openRing));
    // Only a key that works is shown beside the item; the desktop's words for
    // it, where the desktop chose it, go where a menu shows a key.
    const std::optional<QString> trigger = m_sources.summonTrigger ? m_sources.summonTrigger() : std::nullopt;
    // QMenu sets the text after a tab in its shortcut column. A trigger named by the desktop is
    // plain words, not necessarily a key sequence Qt can parse, so it goes there as text;
    // otherwise the key from the settings is used. With a shortcut problem neither is shown.
    if (trigger && !summonProblem())
        open->setText(open->text() + u'\t' + literalTitle(*trigger));
    else if (!summonProblem())
        showKeys(open, SummonKeysText::keys(settings.summonShortcut));
    if (m_sources.desktopNotices) {
        // A menu item holds one line, so a notice of two lines becomes two items; blank lines are
        // dropped.
        for (const QString& notice : m_sources.desktopNotices())
            for (const QString& line : notice.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                addInformation(menu, line);
    }
    if (m_sources.usage)
        m_sources.usage->addSubmenu(menu);
    addRecentVanels(menu);
    addHiddenVanels(menu);
    if (m_sources.newPromptsTitle) {
        if (const std::optional<QString> title = m_sources.newPromptsTitle())
            addItem(menu, Localized::tr(*title), opener(m_actions.hooks.openNewPrompts));
    }
    addItem(menu, StatusMenuText::tr("Sync Now", "Menu item"), [&actions = m_actions] { actions.syncNowFromMenu(); });
    addSwitch(menu, StatusMenuText::tr("Send Prompts Right Away", "Menu item"), settings.sendsRightAway,
              [&actions = m_actions] { actions.toggleSendRightAway(); });
    menu.addSeparator();
}

// While the lock keeps the ring closed, the menu names no vanel either: the
// same rule as every other way to the vanels' names.
bool StatusMenu::namesAreLocked() const
{
    // Asked again at each use rather than remembered, so a fill goes by the lock as it stands at
    // that moment.
    return m_sources.gate.isGuarding({LockGate::Area::ring});
}

void StatusMenu::addRecentVanels(QMenu& menu) const
{
    auto* submenu = new QMenu(&menu);
    // While names are locked, one item offering to unlock stands in for the list, and the loop
    // below runs over nothing. With no recent vanels there is nothing to unlock, so the submenu
    // stays empty and is dropped.
    if (namesAreLocked() && !m_sources.recents.load().empty())
        addItem(*submenu, StatusMenuText::tr("Unlock to Show…", "Menu item"), [&actions = m_actions] { actions.unlockNames(); });
    for (const QUuid& id : namesAreLocked() ? std::vector<QUuid>() : m_sources.recents.load()) {
        const std::optional<Vanel> vanel = m_sources.repository.vanel(id);
        // The recent list holds ids only, so it can name a vanel that has since been deleted or
        // hidden; such an id is passed over.
        if (!vanel || !vanel->isVisible())
            continue;
        QAction* item = addItem(*submenu, StarterText::name(*vanel),
                                [&actions = m_actions, id] { actions.runRecent(QVariant(id)); });
        item->setData(QVariant(id));
    }
    if (submenu->actions().isEmpty()) {
        // Deleted at once, unlike in empty(): this submenu was never shown or set on an item, so
        // nothing can be using it.
        delete submenu;
        return;
    }
    QAction* recent = addItem(menu, StatusMenuText::tr("Recently Used", "Menu item"), nullptr);
    recent->setMenu(submenu);
    recent->setEnabled(true);
}

void StatusMenu::addHiddenVanels(QMenu& menu) const
{
    // Looks at the default board alone; vanels hidden on other boards are not counted here.
    const std::vector<Vanel> hidden =
        m_sources.repository.hiddenVanelsIn(m_sources.repository.defaultBoard().id);
    if (hidden.empty())
        return;
    const auto count = static_cast<int>(hidden.size());
    //: Menu item that shows hidden vanels again; %n is how many, always 2 or more
    const QString title = count > 1 ? StatusMenuText::tr("Show %n Hidden Vanels", "Menu item", count)
                          //: Menu item that shows the one hidden vanel again while names are locked
                          : namesAreLocked() ? StatusMenuText::tr("Show 1 Hidden Vanel", "Menu item")
                                             //: Menu item that shows the hidden vanel %1 again
                                             : StatusMenuText::tr("Show %1", "Menu item").arg(UnicodeText::isolated(hidden.front().name));
    addItem(menu, title, [&actions = m_actions] { actions.restoreHiddenVanels(); });
}

void StatusMenu::addOptionsSection(QMenu& menu) const
{
    const Settings settings = m_sources.repository.settings();
    // The handlers below capture the actions object itself rather than this StatusMenu, so it is
    // the actions object that must live as long as the items.
    StatusMenuActions& actions = m_actions;

    QAction* labels = addItem(menu, StatusMenuText::tr("Vanel Labels", "Menu item"), nullptr);
    labels->setMenu(choices(caseChoices<VanelLabels>(), rawValue(settings.vanelLabels),
                            [&actions](const QVariant& v) { actions.chooseVanelLabels(v); }, menu));
    labels->setEnabled(true);
    addSwitch(menu, StatusMenuText::tr("Show Preview on Hover", "Menu item"), settings.showsPreviewOnHover,
              [&actions] { actions.togglePreviewOnHover(); });
    addSwitch(menu, StatusMenuText::tr("Hide in Full Screen", "Menu item"), settings.hideFlowerInFullScreen,
              [&actions] { actions.toggleHideInFullScreen(); });
    addSwitch(menu, StatusMenuText::tr("Peek Before Inserting", "Menu item"), settings.clickPeeks,
              [&actions] { actions.togglePeek(); });
    addSwitch(menu, StatusMenuText::tr("Keep Flower Open", "Menu item"), settings.keepsFlowerOpen,
              [&actions] { actions.toggleKeepOpen(); });
    QAction* appearance = addItem(menu, StatusMenuText::tr("Appearance", "Menu item"), nullptr);
    appearance->setMenu(choices(caseChoices<AppAppearance>(), rawValue(settings.appearance),
                                [&actions](const QVariant& v) { actions.chooseAppearance(v); }, menu));
    appearance->setEnabled(true);
    addTextSizeRow(menu);
    menu.addSeparator();
    addSwitch(menu, StatusMenuText::tr("Launch at Login", "Menu item"), m_sources.loginItem.isEnabled(),
              [&actions] { actions.toggleLaunchAtLogin(); });
    addSwitch(menu, StatusMenuText::tr("Lock Button Position", "Menu item"), settings.buttonLocked,
              [&actions] { actions.toggleButtonLock(); });
    menu.addSeparator();
}

void StatusMenu::markDrawnByThePanel(QMenu& menu)
{
    // The mark is a property of this one menu and is not passed on to submenus. It has to be set
    // before the menu is filled, since addTextSizeRow reads it during the fill.
    menu.setProperty("orvalinDrawnByThePanel", true);
}

bool StatusMenu::isDrawnByThePanel(const QMenu& menu)
{
    return menu.property("orvalinDrawnByThePanel").toBool();
}

void StatusMenu::addTextSizeRow(QMenu& menu) const
{
    // A panel that draws the menu from its description cannot show a widget inside it, so the
    // sizes are offered as a submenu of ordinary items instead of the row.
    if (isDrawnByThePanel(menu)) {
        StatusMenuActions& actions = m_actions;
        QAction* size = addItem(menu, StatusMenuText::tr("Text Size", "Menu item"), nullptr);
        size->setMenu(choices(caseChoices<TextSize>(), rawValue(m_sources.repository.settings().textSize),
                              [&actions](const QVariant& v) {
                                  // The value comes back as raw text; text that matches no size is
                                  // ignored.
                                  if (const auto chosen = enumFromRaw<TextSize>(v.toString()))
                                      actions.chooseTextSize(*chosen);
                              },
                              menu));
        size->setEnabled(true);
        return;
    }
    QPointer<QMenu> target(&menu);
    // The row restyles the menu as soon as a size is picked, without a refill that would replace
    // the row while it is in use. The guarded pointer covers a menu that is gone by then.
    auto* row = new TextSizeRow(m_sources.repository.settings().textSize, [&actions = m_actions, target](TextSize size) {
        actions.chooseTextSize(size);
        if (target)
            restyle(*target, size);
    });
    auto* action = new QWidgetAction(&menu);
    // The action takes ownership of the row, and the menu owns the action, so empty() disposes of
    // both.
    action->setDefaultWidget(row);
    menu.addAction(action);
}

void StatusMenu::addAppSection(QMenu& menu) const
{
    StatusMenuActions& actions = m_actions;
    // Kept as a reference on purpose: opener() holds on to the members of `hooks`, and a local
    // copy would leave its handlers pointing at destroyed functions.
    const StatusMenuActions::Hooks& hooks = actions.hooks;
    showKeys(addItem(menu, StatusMenuText::tr("Settings…", "Menu item"), opener(hooks.openMainWindow)),
             QKeySequence(Qt::CTRL | Qt::Key_Comma));
    if (m_sources.logEnabled)
        addItem(menu, StatusMenuText::tr("Show a Sample Conflict", "Menu item"), opener(hooks.openSampleConflict));
    if (QAction* check = CheckForUpdatesAction::make(m_sources.updates, &menu))
        menu.addAction(check);
    menu.addSeparator();

    addSymbolItem(menu, StatusMenuText::tr("Sync Across All Devices and Platforms…", "Menu item"),
                  QStringLiteral("arrow.triangle.2.circlepath"), opener(hooks.syncDevices));
    addSymbolItem(menu, StatusMenuText::tr("Share Orvalin…", "Menu item"), QStringLiteral("square.and.arrow.up"),
                  [&actions] { actions.shareApp(); });
    // Where a lock is available, the item is a switch that shows the setting. Where it is not, a
    // notice appears only if there is one and the setting is on; otherwise the menu says nothing
    // about locking.
    if (m_sources.gate.lock().isAvailable()) {
        QAction* lock = addSymbolItem(menu, StatusMenuText::tr("Lock", "Menu item"), QStringLiteral("lock"),
                                      [&actions] { actions.toggleRequireUnlock(); });
        lock->setCheckable(true);
        lock->setChecked(m_sources.repository.settings().requireBiometricsForSettings);
    } else if (const auto notice = m_sources.gate.unavailableNotice();
               notice && m_sources.repository.settings().requireBiometricsForSettings) {
        // A lock that was switched on elsewhere guards nothing here: say so.
        addInformation(menu, *notice);
    }
    addSymbolItem(menu, StatusMenuText::tr("Rate Orvalin", "Menu item"), QStringLiteral("star"), [&actions] { actions.rateApp(); });
    addSymbolItem(menu, StatusMenuText::tr("What's New", "Menu item"), QStringLiteral("sparkles"), opener(hooks.openWhatsNew));
    addSymbolItem(menu, StatusMenuText::tr("Visit Website", "Menu item"), QStringLiteral("globe"),
                  [&actions] { actions.visitWebsite(); });
    addLanguageChooser(menu);
    addSymbolItem(menu, StatusMenuText::tr("Welcome Guide", "Menu item"), QStringLiteral("hand.wave"), opener(hooks.openOnboarding));
    addSymbolItem(menu, StatusMenuText::tr("Feature Request…", "Menu item"), QStringLiteral("lightbulb"),
                  opener(hooks.requestFeature));
    addSymbolItem(menu, StatusMenuText::tr("Report a Bug…", "Menu item"), QStringLiteral("ladybug"), opener(hooks.reportBug));
    menu.addSeparator();
    showKeys(addItem(menu, StatusMenuText::tr("Quit Orvalin", "Menu item"), opener(hooks.quit)), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void StatusMenu::addLanguageChooser(QMenu& menu) const
{
    std::vector<std::pair<QString, QString>> options{{StatusMenuText::tr("Match device", "Menu item"), QString()}};
    for (const QString& code : AppLanguage::supported())
        options.emplace_back(AppLanguage::nativeName(code), code);
    StatusMenuActions& actions = m_actions;
    QAction* language = addItem(menu, StatusMenuText::tr("Language", "Menu item"), nullptr);
    language->setIcon(SymbolIcon::inTextColours(QStringLiteral("character.bubble"), menu.palette()));
    // With no language chosen, the fallback equals the value that "Match device" carries, so that
    // entry gets the check mark.
    language->setMenu(choices(options, m_sources.repository.settings().language.value_or(QString()),
                              [&actions](const QVariant& v) { actions.chooseLanguage(v); }, menu));
    language->setEnabled(true);
}

void StatusMenu::restyle(QMenu& menu, TextSize size)
{
    // Starts from the application's menu font, not from the menu's current one, so repeated calls
    // do not add up. With a base of 10 design points, a delta of 2 gives 12 however often it is
    // applied; the standard size uses the base untouched.
    const QFont base = QApplication::font("QMenu");
    const QFont font =
        size == TextSize::standard ? base : TextScale::resized(base, TextScale::designPoints(base) + menuDelta(size));
    menu.setFont(font);
    for (QAction* action : menu.actions()) {
        if (auto* widgetAction = qobject_cast<QWidgetAction*>(action)) {
            // The text size row scales itself. Other widgets placed in the menu are left as they
            // are.
            if (auto* row = qobject_cast<TextSizeRow*>(widgetAction->defaultWidget()))
                row->restyle(size);
            continue;
        }
        if (action->isSeparator())
            continue;
        // Submenus take the same size, and the item that opens one still gets its own font below.
        if (QMenu* submenu = action->menu())
            restyle(*submenu, size);
        action->setFont(font);
    }
}
