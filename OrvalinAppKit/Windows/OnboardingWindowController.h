#pragma once

#include "OrvalinCore/AI/HttpRequest.h"
#include "OrvalinCore/Storage/StoreFileError.h"
#include "OrvalinCore/Support/GuardedSteps.h"
#include "OrvalinServices/Lock/BiometricLock.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class HotkeyCoordinator;
class OnboardingModel;
class OnboardingView;
class OwnerCheck;
class PermissionsManager;
class QNetworkAccessManager;
class QWidget;
class Scheduler;
class VanelRepository;

// Owns the first-run walkthrough: its model, for the app's life, and its one
// window, made on the first showing and reused. It fills the model from the
// store each time it shows, carries out what the pages ask for, and records
// completion in the settings when the window closes. Main thread only.
class OnboardingWindowController final : public QObject {
    Q_OBJECT
public:
    struct Services {
        OwnerCheck& ownerCheck;
        // Runs the once-a-second check for the accessibility grant.
        Scheduler& scheduler;
        QNetworkAccessManager& network;
    };

    static constexpr std::chrono::milliseconds grantCheckInterval{1000};

    OnboardingWindowController(VanelRepository& repository, PermissionsManager& permissions, Services services,
                               QObject* parent = nullptr);
    ~OnboardingWindowController() override;

    // Called after the window has closed and completion was recorded.
    std::function<void()> onFinished;
    // Called after a picked flower look was stored.
    std::function<void()> onBloomChanged;
    // A choice made in the walkthrough did not reach the disk; the text says why.
    std::function<void(const QString& reason)> onWriteFailed;
    // Hands the how-heard answer to the maker's site; its reply is never read.
    // Sends it with the network manager unless replaced.
    std::function<void(const HttpRequest&)> sendHowHeard;
    // Where the walkthrough learns which summon shortcut works; none shows no shortcut.
    const HotkeyCoordinator* summonKeys = nullptr;

    // Resets the pages from the store and brings the window forward; with
    // `onlyNew`, only the pages new to a returning user.
    void show(bool onlyNew);
    // The desktop answered about the summon key after the walkthrough was
    // filled: its first page names the key that works now, or why none does.
    void summonChanged();

    OnboardingModel& model() const { return *m_model; }
    // Null before the first showing.
    QWidget* window() const { return m_window; }
    OnboardingView* view() const;
    bool isCheckingForGrant() const { return m_checkingForGrant; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tellIfNotWritten(const std::optional<StoreFileError>& failure) const;
    void wireModel();
    void resetModel(bool onlyNew);
    void fillSummonKey(OnboardingModel& model) const;
    void fillTrust(OnboardingModel& model) const;
    void makeWindow();
    void watchForGrant();
    void checkGrant();
    void stopGrantCheck();
    void windowClosed();
    void markCompleted();

    VanelRepository& m_repository;
    PermissionsManager& m_permissions;
    Services m_services;
    BiometricLock m_lock;
    std::unique_ptr<OnboardingModel> m_model;
    QPointer<QWidget> m_window;
    GuardedSteps m_grantChecks;
    bool m_checkingForGrant = false;
    // Callbacks handed out hold this weakly: they do nothing once it is gone.
    std::shared_ptr<OnboardingWindowController*> m_self;
};
