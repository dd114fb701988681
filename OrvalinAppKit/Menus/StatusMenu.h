#pragma once

#include "OrvalinCore/Models/Settings/TextSize.h"
#include "OrvalinCore/Models/Usage/AIService.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class LockGate;
class LoginItem;
class PermissionsManager;
class QAction;
class QMenu;
class RecentStore;
class StatusMenuActions;
class UpdateChecking;
class UsageMenuItems;
class VanelRepository;

// The tray menu: whether the app can type, the version and the account, the
// flower and its recent and hidden vanels, the flower's switches and
// choosers, and the app's own items. It is built from nothing every time it
// is about to open, from the settings of that moment, and keeps no state of
// its own: each item carries its value, and the actions read it back. Names
// from the store are shown as they are: an "&" in them is no shortcut key.
class StatusMenu {
public:
    struct Sources {
        const VanelRepository& repository;
        const RecentStore& recents;
        const PermissionsManager& permissions;
        const LockGate& gate;
        const LoginItem& loginItem;
        // None for a build whose updates come from the distribution.
        UpdateChecking* updates = nullptr;
        // Empty texts show as "?".
        QString version;
        QString build;
        bool logEnabled = false;
        // The title of the item for newly arrived pack prompts, when there are some.
        std::function<std::optional<QString>()> newPromptsTitle;
        // None while the app reads no AI usage.
        const UsageMenuItems* usage = nullptr;
        // Why the summon shortcut does not open the flower, when it does not.
        std::function<std::optional<QString>()> summonProblem;
        // What else this desktop keeps from working (a protocol the
        // compositor lacks); a line per item.
        std::function<QStringList()> desktopNotices;
        // The key that opens the flower in the desktop's words, where the
        // desktop chose it; shown in place of the settings' shortcut.
        std::function<std::optional<QString>()> summonTrigger;
        // Where the desktop binds the key itself: the line of its settings
        // that does it, too long for a menu's line, so offered for copying.
        std::function<std::optional<QString>()> summonBinding;
    };

    StatusMenu(Sources sources, StatusMenuActions& actions);

    // Empties the menu and fills it again; a focused service's usage row
    // comes first.
    void populate(QMenu& menu, std::optional<AIService> focus = std::nullopt) const;
    // Fills the menu each time it is about to open.
    void keepFilled(QMenu& menu) const;
    // Fills the menu again once the current event (such as the item just
    // chosen) is over.
    void rebuildLater(QMenu& menu) const;

    // A submenu of (title, value) choices, the chosen value checked.
    static QMenu* choices(const std::vector<std::pair<QString, QString>>& options, const QString& chosen,
                          const std::function<void(const QVariant&)>& action, QMenu& parent);
    // Fonts and icons of the menu and its submenus for a text size.
    static void restyle(QMenu& menu, TextSize size);
    // A menu that the desktop's panel draws from its description on the bus
    // holds plain items only: its rows of widgets become choosers and lines.
    static void markDrawnByThePanel(QMenu& menu);
    static bool isDrawnByThePanel(const QMenu& menu);
    // The text of an action's title that shows exactly the given words.
    static QString literalTitle(const QString& words);

private:
    std::optional<QString> summonProblem() const;
    void addStatusSection(QMenu& menu) const;
    void addSummonProblem(QMenu& menu, const QString& problem) const;
    void addFlowerSection(QMenu& menu) const;
    bool namesAreLocked() const;
    void addRecentVanels(QMenu& menu) const;
    void addHiddenVanels(QMenu& menu) const;
    void addOptionsSection(QMenu& menu) const;
    void addTextSizeRow(QMenu& menu) const;
    void addAppSection(QMenu& menu) const;
    void addLanguageChooser(QMenu& menu) const;

    Sources m_sources;
    StatusMenuActions& m_actions;
};
