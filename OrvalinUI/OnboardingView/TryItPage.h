#pragma once

#include "OrvalinCore/Models/Vanels/Vanel.h"

#include <QUuid>
#include <QWidget>

#include <vector>

class OnboardingModel;
class QLabel;
class WalkthroughFlower;

// The try-it page: a live flower of sample vanels over a sample note. A
// click on a sample adds its prompt under the note and shows the answer an
// AI would give; nothing is sent, copied or stored.
class TryItPage final : public QWidget {
    Q_OBJECT
public:
    explicit TryItPage(OnboardingModel& model, QWidget* parent = nullptr);

    WalkthroughFlower& flower() const { return *m_flower; }
    // Absent until a sample was tried.
    QLabel* promptLine() const { return m_prompt; }
    QLabel* answer() const { return m_answer; }

    // Records the sample whose vanel has the id; another id changes nothing.
    static void pick(OnboardingModel& model, const std::vector<Vanel>& samples, const QUuid& id);

private:
    QWidget* noteBox();
    QWidget* answerBox();

    OnboardingModel& m_model;
    WalkthroughFlower* m_flower = nullptr;
    QLabel* m_prompt = nullptr;
    QLabel* m_answer = nullptr;
};
