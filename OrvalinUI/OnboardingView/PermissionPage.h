#pragma once

#include <QWidget>

class OnboardingModel;
class QPushButton;

// The walkthrough's permission page: the right to act on other apps, asked
// for until it is granted; in the sandboxed build, the two ways of use
// instead, with nothing to ask.
class PermissionPage final : public QWidget {
    Q_OBJECT
public:
    explicit PermissionPage(OnboardingModel& model, QWidget* parent = nullptr);

    // Absent once granted and in the sandboxed build.
    QPushButton* grantButton() const { return m_grant; }

private:
    void buildSandboxed();
    void buildAccessibility();

    OnboardingModel& m_model;
    QPushButton* m_grant = nullptr;
};
