#pragma once

#include "OrvalinCore/Models/Usage/AIService.h"
#include "OrvalinCore/Models/Usage/UsageFlower.h"

#include <QWidget>

class AITabState;

// One AI service's page of the AI tab: its header with the web sign-in, its
// usage flower, its Ask AI section and the desktop AI app that can list the
// user's prompts. Flower choices go into the tab's working copy; sign-in and the app buttons
// go to the model's closures at once.
class AIServicePage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int itemSpacing = 14;

    AIServicePage(AITabState& state, AIService service, QWidget* parent = nullptr);

    // The text shown in place of the panel switch when the app's own
    // flower shows this service.
    static QString onYourFlower(const QString& flowerName);

private:
    QWidget* header();
    QWidget* signInButton();
    QWidget* usageCard();
    // A switch bound to one field of the service's flower.
    QWidget* flowerSwitch(const QString& title, bool UsageFlower::*field, const char* name);
    QWidget* flowerPickers();
    void addDesktopApp();

    AITabState& m_state;
    AIService m_service;
};
