#pragma once

#include "OrvalinCore/Models/Reports/HowHeard.h"

#include <QAbstractButton>
#include <QWidget>

#include <vector>

class OnboardingModel;

// The how-heard page: one answer picked from a list. Nothing is sent here;
// the model reports the answer when the user moves on.
class HeardPage final : public QWidget {
    Q_OBJECT
public:
    explicit HeardPage(OnboardingModel& model, QWidget* parent = nullptr);

    const std::vector<QAbstractButton*>& answers() const { return m_answers; }

    // The answers offered: the store's own one too in the sandboxed build.
    static std::vector<HowHeard::Choice> choices(bool sandboxed);

private:
    std::vector<QAbstractButton*> m_answers;
};
