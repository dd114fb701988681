#pragma once

#include "OrvalinUI/OnboardingView/OnboardingModel.h"

#include <QPointer>
#include <QWidget>

class BigCapsuleButton;
class ProgressDots;
class QVBoxLayout;

// The walkthrough window's root view: the page of the model's step on top,
// the main button and the progress dots below, on a wash of the user's flower
// colour. It keeps no state of its own and redraws the page whenever the
// model changes (a page that follows the model itself is kept while its step
// lasts); every action goes through the model.
class OnboardingView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int columnWidth = 520;
    static constexpr int pageMinimumHeight = 500;

    explicit OnboardingView(OnboardingModel& model, QWidget* parent = nullptr);

    OnboardingModel& model() const { return m_model; }
    BigCapsuleButton& mainButton() const { return *m_button; }
    ProgressDots& dots() const { return *m_dots; }
    // The page shown now.
    QWidget* page() const { return m_page; }

    // Whether the main button may move on from the model's page.
    static bool canContinue(const OnboardingModel& model);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* footer();
    QWidget* makePage();
    bool pageFollowsModel() const;
    void replacePage();
    void refresh();
    // Fits the column to its texts once their fonts have settled: the wrapped
    // lines learn of a new text size one layout at a time.
    void refitLater();

    OnboardingModel& m_model;
    QVBoxLayout* m_pageArea = nullptr;
    QPointer<QWidget> m_page;
    OnboardingModel::Step m_pageStep = OnboardingModel::Step::what;
    BigCapsuleButton* m_button = nullptr;
    ProgressDots* m_dots = nullptr;
};
