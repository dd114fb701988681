#pragma once

#include "OrvalinCore/AI/AIProvider.h"

#include <QWidget>

class AITabState;
class QPushButton;

// The part of a service's AI page that sets up one provider for Ask AI
// vanels: its API key, whether Ask AI vanels use it, and its model. The key
// goes to the controller at once and is never shown again; the provider and
// model choices stay in the tab's working copy until Save.
class AskAISection final : public QWidget {
    Q_OBJECT
public:
    static constexpr int keyFieldWidth = 220;
    // What stands for a saved key.
    static const QString savedKeyMark;

    AskAISection(AITabState& state, AIProvider provider, QWidget* parent = nullptr);

private:
    QWidget* keyRow(bool saved);
    QWidget* useRow();
    QWidget* modelRow();

    AITabState& m_state;
    AIProvider m_provider;
    QPushButton* m_saveKey = nullptr;
};
