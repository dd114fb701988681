#pragma once

#include "OrvalinCore/Models/Looks/Bloom.h"
#include "OrvalinCore/Models/Looks/RingStyle.h"
#include "OrvalinCore/Models/Looks/VanelLabels.h"
#include "OrvalinCore/Models/Reports/WalkthroughSample.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinUI/OnboardingView/PermissionCopy.h"
#include "OrvalinUI/Windows/ObservableModel.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The walkthrough's state: which pages exist, in which order, which one is
// shown and what the pages picked. The window controller fills it and answers
// its callbacks; the view reads and writes it. It touches no store, system or
// network itself. Main thread only.
class OnboardingModel final : public ObservableModel {
    Q_OBJECT
public:
    // The raw values identify the pages in the progress dots.
    enum class Step { what = 0, permission = 1, tryIt = 2, makeItYours = 3, widgets = 4, lock = 5, heard = 6 };

    static std::optional<Step> stepFromRaw(int raw);

    OnboardingModel(bool isAccessibilityTrusted, Step step, QObject* parent = nullptr);

    // Published fields.
    Step step() const { return m_step; }
    void setStep(Step value);
    bool isAccessibilityTrusted() const { return m_isAccessibilityTrusted; }
    void setIsAccessibilityTrusted(bool value);
    const PermissionCopy& permissionCopy() const { return m_permissionCopy; }
    bool isSandboxed() const { return m_isSandboxed; }
    void setIsSandboxed(bool value);
    // Where the desktop asks the user itself: its question is open now.
    bool desktopAsking() const { return m_desktopAsking; }
    void setDesktopAsking(bool value);
    // The desktop asks at every start of the app, unable to keep the answer.
    bool asksAtEveryStart() const { return m_asksAtEveryStart; }
    void setAsksAtEveryStart(bool value);
    const std::vector<Vanel>& vanels() const { return m_vanels; }
    void setVanels(std::vector<Vanel> value);
    const Bloom& bloom() const { return m_bloom; }
    void setBloom(Bloom value);
    VanelLabels labels() const { return m_labels; }
    void setLabels(VanelLabels value);
    const RingStyle& ringStyle() const { return m_ringStyle; }
    void setRingStyle(RingStyle value);
    const std::optional<WalkthroughSample::Pick>& tried() const { return m_tried; }
    void setTried(std::optional<WalkthroughSample::Pick> value);
    bool lockWanted() const { return m_lockWanted; }
    void setLockWanted(bool value);
    // The owner check's name; absent when the computer has none.
    const std::optional<QString>& biometryName() const { return m_biometryName; }
    void setBiometryName(std::optional<QString> value);
    // Only the pages a returning user has not seen.
    bool onlyNewScreens() const { return m_onlyNewScreens; }
    void setOnlyNewScreens(bool value);
    // The summon shortcut as the user reads it, when it opens the flower.
    const std::optional<QString>& summonKey() const { return m_summonKey; }
    void setSummonKey(std::optional<QString> value);
    // Why the summon shortcut opens nothing, when it was refused.
    const std::optional<QString>& summonProblem() const { return m_summonProblem; }
    void setSummonProblem(std::optional<QString> value);
    bool asksHowHeard() const { return m_asksHowHeard; }
    void setAsksHowHeard(bool value);
    // The id of the how-heard answer picked.
    const std::optional<QString>& heard() const { return m_heard; }
    void setHeard(std::optional<QString> value);

    // Runs the owner check before a lock wish is taken; the completion gets
    // whether it passed.
    std::function<void(std::function<void(bool)>)> onTryLock = [](const std::function<void(bool)>& done) {
        done(true);
    };
    std::function<void()> onGrant = [] {};
    std::function<void()> onFinish = [] {};
    // Called right after a picked bloom is in `bloom`.
    std::function<void(const Bloom&)> onPickBloom = [](const Bloom&) {};
    std::function<void(const QString&)> onHeard = [](const QString&) {};
    // Whether the desktop asks for less motion, asked afresh at every change.
    std::function<bool()> reducesMotion = [] { return false; };

    // The pages of this showing, computed afresh on each call.
    std::vector<Step> steps() const;
    bool isLast() const;
    // Reports the how-heard answer when leaving its page, then goes to the
    // next page, or finishes when there is none.
    void advance();

private:
    Step m_step;
    bool m_isAccessibilityTrusted;
    PermissionCopy m_permissionCopy = PermissionCopy::accessibility();
    bool m_isSandboxed = false;
    bool m_desktopAsking = false;
    bool m_asksAtEveryStart = false;
    std::vector<Vanel> m_vanels;
    Bloom m_bloom = Bloom::default_;
    VanelLabels m_labels = VanelLabels::iconAndText;
    RingStyle m_ringStyle;
    std::optional<WalkthroughSample::Pick> m_tried;
    bool m_lockWanted = false;
    std::optional<QString> m_biometryName = QStringLiteral("your password");
    bool m_onlyNewScreens = false;
    std::optional<QString> m_summonKey;
    std::optional<QString> m_summonProblem;
    bool m_asksHowHeard = false;
    std::optional<QString> m_heard;
};
