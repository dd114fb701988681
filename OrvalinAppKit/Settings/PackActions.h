#pragma once

#include "OrvalinCore/Models/PackSummary.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class PackCoordinator;
class PreferencesModel;
class SettingsCopy;
class VanelRepository;

// Performs the Packs tab's three actions for the settings window: Add,
// Remove (after asking) and Check for New Prompts, keeping the model's busy
// flag, error and notice lines, and answers the pack coordinator's change
// callback. Main thread only.
class PackActions {
public:
    struct Hooks {
        // Copies the store, and with it the pack rows, into the model.
        std::function<void()> refreshModel;
        // Tells the app that the stored settings and boards changed.
        std::function<void()> settingsChanged;
        // Asks before a pack is removed; the answer may come later.
        std::function<void(const PackSummary& pack, std::function<void(bool remove)> answer)> askToRemove;
    };

    // Installs the model's pack closures and the coordinator's change callback.
    PackActions(PreferencesModel& model, PackCoordinator& coordinator, VanelRepository& repository, Hooks hooks);
    ~PackActions();
    PackActions(const PackActions&) = delete;
    PackActions& operator=(const PackActions&) = delete;

    void subscribe(const PackSummary& pack);
    void unsubscribe(const PackSummary& pack);
    void refresh();
    // After the coordinator applied a subscription or finished any check.
    void coordinatorChanged();

    // Makes the settings copy show the coordinator's rows, which must outlive it.
    static void feedRows(SettingsCopy& copy, const PackCoordinator& coordinator);
    // The status menu's item for newly arrived packs; nothing while none arrived.
    static std::optional<QString> newPromptsMenuTitle(const QStringList& arrived);

private:
    void remove(const PackSummary& pack);

    PreferencesModel& m_model;
    PackCoordinator& m_coordinator;
    VanelRepository& m_repository;
    Hooks m_hooks;
    std::shared_ptr<PackActions*> m_self;
};
