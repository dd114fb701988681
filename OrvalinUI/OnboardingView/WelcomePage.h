#pragma once

#include <QWidget>

class OnboardingModel;

// The walkthrough's first page: the app's icon, what the app does and the
// shortcut that opens the flower, as it works on this desktop.
class WelcomePage final : public QWidget {
    Q_OBJECT
public:
    explicit WelcomePage(const OnboardingModel& model, QWidget* parent = nullptr);
};
