/*
 * Holds the walkthrough's state and works out which page follows which. Each setter hands its
 * field and the new value to the inherited publish. The route is not stored: steps builds it from
 * two flags, and isLast and advance look the current step up in it, so a changed flag alters the
 * route at the next call.
 */
#include "OrvalinUI/OnboardingView/OnboardingModel.h"

#include <algorithm>

std::optional<OnboardingModel::Step> OnboardingModel::stepFromRaw(int raw)
{
    // The first and last steps are the bounds: 0 to 6 convert, while -1 and 7 give nothing. A step
    // added after heard must become the upper bound here.
    if (raw < int(Step::what) || raw > int(Step::heard))
        return std::nullopt;
    return Step(raw);
}

OnboardingModel::OnboardingModel(bool isAccessibilityTrusted, Step step, QObject* parent)
    : ObservableModel(parent)
    , m_step(step)
    , m_isAccessibilityTrusted(isAccessibilityTrusted)
{
}

void OnboardingModel::setStep(Step value) { publish(m_step, value); }
void OnboardingModel::setIsAccessibilityTrusted(bool value) { publish(m_isAccessibilityTrusted, value); }
void OnboardingModel::setIsSandboxed(bool value) { publish(m_isSandboxed, value); }
void OnboardingModel::setDesktopAsking(bool value) { publish(m_desktopAsking, value); }
void OnboardingModel::setAsksAtEveryStart(bool value) { publish(m_asksAtEveryStart, value); }
void OnboardingModel::setVanels(std::vector<Vanel> value) { publish(m_vanels, std::move(value)); }
void OnboardingModel::setBloom(Bloom value) { publish(m_bloom, value); }
void OnboardingModel::setLabels(VanelLabels value) { publish(m_labels, value); }
void OnboardingModel::setRingStyle(RingStyle value) { publish(m_ringStyle, value); }
void OnboardingModel::setTried(std::optional<WalkthroughSample::Pick> value) { publish(m_tried, std::move(value)); }
void OnboardingModel::setLockWanted(bool value) { publish(m_lockWanted, value); }
void OnboardingModel::setSummonKey(std::optional<QString> value) { publish(m_summonKey, std::move(value)); }
void OnboardingModel::setSummonProblem(std::optional<QString> value) { publish(m_summonProblem, std::move(value)); }
void OnboardingModel::setBiometryName(std::optional<QString> value) { publish(m_biometryName, std::move(value)); }
void OnboardingModel::setOnlyNewScreens(bool value) { publish(m_onlyNewScreens, value); }
void OnboardingModel::setAsksHowHeard(bool value) { publish(m_asksHowHeard, value); }
void OnboardingModel::setHeard(std::optional<QString> value) { publish(m_heard, std::move(value)); }

std::vector<OnboardingModel::Step> OnboardingModel::steps() const
{
    // This wins over m_asksHowHeard: a showing of new pages only has no how-heard page.
    if (m_onlyNewScreens)
        return {Step::lock};
    std::vector<Step> pages{Step::what, Step::permission, Step::tryIt, Step::makeItYours, Step::widgets, Step::lock};
    if (m_asksHowHeard)
        pages.push_back(Step::heard);
    return pages;
}

bool OnboardingModel::isLast() const
{
    const std::vector<Step> pages = steps();
    return !pages.empty() && pages.back() == m_step;
}

void OnboardingModel::advance()
{
    // Runs before the move or the finish, so the answer is reported first. With no answer picked,
    // nothing is reported.
    if (m_step == Step::heard && m_heard)
        onHeard(*m_heard);
    const std::vector<Step> pages = steps();
    const auto current = std::find(pages.begin(), pages.end(), m_step);
    // The end test must come first, since std::next may not be called on end. From lock this goes
    // on to heard when that page is asked for, and otherwise falls through to onFinish. A step
    // that is not in the route finishes too.
    if (current != pages.end() && std::next(current) != pages.end()) {
        setStep(*std::next(current));
        return;
    }
    onFinish();
}
