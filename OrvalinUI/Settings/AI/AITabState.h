#pragma once

#include "OrvalinCore/AI/AIModelInfo.h"
#include "OrvalinCore/AI/AIProvider.h"
#include "OrvalinCore/Models/Usage/AIService.h"
#include "OrvalinCore/Models/Usage/UsageFlower.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

class PreferencesModel;

// The AI tab's working copy of six settings and the rules its pages share.
// The pages change only this copy; Save writes it to the model and Cancel
// fills it from the model again. It outlives the pages, which the settings
// window builds afresh on every change of the model. Main thread only.
class AITabState final : public QObject {
    Q_OBJECT
public:
    explicit AITabState(PreferencesModel& model, QObject* parent = nullptr);

    PreferencesModel& model() const { return m_model; }

    // The services in the order the tab lists them.
    static const std::vector<AIService>& services();
    // The provider whose Ask AI section a service's page holds.
    static std::optional<AIProvider> provider(AIService service);
    // The detail line under a service's name.
    static QString parts(AIService service, bool usage);

    const std::map<QString, UsageFlower>& flowers() const { return m_flowers; }
    AIService main() const { return m_main; }
    void setMain(AIService value);
    bool same() const { return m_same; }
    void setSame(bool value);
    bool down() const { return m_down; }
    void setDown(bool value);
    const std::optional<AIProvider>& askAI() const { return m_askAI; }
    const std::map<QString, QString>& models() const { return m_models; }
    bool loaded() const { return m_loaded; }
    // The key field's text; setting it redraws nothing.
    const QString& typedKey() const { return m_typedKey; }
    void setTypedKey(QString value) { m_typedKey = std::move(value); }

    // The working copy's flower of the service, else its standard one.
    UsageFlower flower(AIService service) const;
    // Takes the flower afresh, changes it and keeps the whole flower.
    void editFlower(AIService service, const std::function<void(UsageFlower&)>& edit);
    // The share of the service's limit used, else the sample.
    double percent(AIService service, double sample) const;
    // Whether the service's row shows the set-up mark.
    bool isSetUp(AIService service) const;

    // Fills the copy from the model the first time the tab shows.
    void showing();
    void reset();
    // Writes the copy to the model and asks it to store the settings.
    void save();

    void open(AIService service);
    // Leaves a service page; drops a half-typed key, keeps every other edit.
    void back();

    // Whether "Save Key" may be pressed: the field holds more than spaces and tabs.
    bool canSaveKey() const;
    // Hands the key on as typed, empties the field, and makes the provider
    // the one Ask AI vanels use when none is chosen yet.
    void saveKey(AIProvider provider);
    void useForAskAI(AIProvider provider, bool on);
    // The chosen model, else the list's default, else the provider's fallback.
    QString chosenModel(AIProvider provider, const std::vector<AIModelInfo>& list) const;
    void chooseModel(AIProvider provider, const QString& id);
    // Asks for the provider's model list once per showing of its page: the
    // pages are built again on every change, a failed load among them.
    void askForModels(AIProvider provider);
    // The page now shown, none for the main list; a new page may ask again.
    void pageShown(const std::optional<QString>& page);
    // The provider's model row is not shown; it may ask again once it is.
    void modelRowHidden(AIProvider provider) { m_modelsAsked.erase(provider); }

signals:
    // The working copy changed; the typed key does not count.
    void changed();

private:
    PreferencesModel& m_model;
    std::map<QString, UsageFlower> m_flowers;
    AIService m_main = AIService::claude;
    bool m_same = false;
    bool m_down = true;
    std::optional<AIProvider> m_askAI;
    std::map<QString, QString> m_models;
    bool m_loaded = false;
    QString m_typedKey;
    std::optional<QString> m_shownPage;
    std::set<AIProvider> m_modelsAsked;
};
