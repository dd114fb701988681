#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class OnboardingModel;
class LockSwitch;
class QLabel;

// The lock page: offers the app lock. Turning the switch on runs the owner
// check first and takes the wish only when it passes; turning it off asks
// nothing.
class LockPage final : public QWidget {
    Q_OBJECT
public:
    explicit LockPage(OnboardingModel& model, QWidget* parent = nullptr);

    LockSwitch& lockSwitch() const { return *m_switch; }
    QLabel& switchLabel() const { return *m_label; }

    // The owner check's name in the texts, a stand-in when there is none.
    static QString checkName(const std::optional<QString>& biometryName);
    static QString lede(const QString& checkName);

private:
    void switched(bool on);

    OnboardingModel& m_model;
    LockSwitch* m_switch = nullptr;
    QLabel* m_label = nullptr;
};
