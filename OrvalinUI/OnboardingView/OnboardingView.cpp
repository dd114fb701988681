/*
 * Assembles the walkthrough's view and keeps it in step with the model. A click on the main button
 * goes to the model, and the model's change signal leads to a refresh, which replaces the page
 * unless that page follows the model itself, then updates the button and the dots. The height
 * depends on wrapped text, so showing the view, replacing a page or changing the text size
 * schedules a refit that drops cached layout sizes. Painting puts a gradient of the flower's
 * colour over the paper.
 */
#include "OrvalinUI/OnboardingView/OnboardingView.h"

#include "OrvalinUI/OnboardingView/BigCapsuleButton.h"
#include "OrvalinUI/OnboardingView/HeardPage.h"
#include "OrvalinUI/OnboardingView/LockPage.h"
#include "OrvalinUI/OnboardingView/MakeItYoursPage.h"
#include "OrvalinUI/OnboardingView/OnboardingStyle.h"
#include "OrvalinUI/OnboardingView/PermissionPage.h"
#include "OrvalinUI/OnboardingView/ProgressDots.h"
#include "OrvalinUI/OnboardingView/TryItPage.h"
#include "OrvalinUI/OnboardingView/WelcomePage.h"
#include "OrvalinUI/OnboardingView/WidgetsPage.h"
#include "OrvalinUI/Text/TextScale.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

OnboardingView::OnboardingView(OnboardingModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    setPalette(OnboardingStyle::lightPalette());
    setAutoFillBackground(false);
    setFixedWidth(columnWidth);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* pageArea = new QWidget;
    pageArea->setMinimumHeight(pageMinimumHeight);
    m_pageArea = new QVBoxLayout(pageArea);
    m_pageArea->setContentsMargins(44, 30, 44, 16);
    m_pageArea->setSpacing(0);
    column->addWidget(pageArea);
    column->addWidget(footer());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    connect(&m_model, &ObservableModel::changed, this, &OnboardingView::refresh);
    connect(&TextScale::shared(), &TextScale::sizeChanged, this, &OnboardingView::refitLater);
    // Has to come after the footer and the page area are built, because it uses the button, the
    // dots and the page layout at once.
    refresh();
}

void OnboardingView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refitLater();
}

void OnboardingView::refitLater()
{
    // Runs on the next pass of the event loop, after the current handlers have returned. With the
    // view as context, the call is dropped if the view is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Nested layouts cache their own heights, so invalidating the outer one alone could leave
        // old values in its sum. Updating the geometry then makes the parent ask for the size hint
        // again.
        for (QLayout* nested : findChildren<QLayout*>())
            nested->invalidate();
        layout()->invalidate();
        updateGeometry();
    });
}

QWidget* OnboardingView::footer()
{
    auto* footer = new QWidget;
    auto* layout = new QVBoxLayout(footer);
    layout->setContentsMargins(44, 0, 44, 22);
    layout->setSpacing(12);
    m_button = new BigCapsuleButton;
    connect(m_button, &QPushButton::clicked, this, [this] { m_model.advance(); });
    layout->addWidget(m_button);
    m_dots = new ProgressDots;
    auto* dotsRow = new QVBoxLayout;
    dotsRow->setContentsMargins(0, 4, 0, 0);
    dotsRow->addWidget(m_dots, 0, Qt::AlignHCenter);
    layout->addLayout(dotsRow);
    return footer;
}

// Two steps hold the user back until the model has a value for them: a tried sample and an answer
// to the heard question. The other steps can be left at once.
bool OnboardingView::canContinue(const OnboardingModel& model)
{
    switch (model.step()) {
    case OnboardingModel::Step::tryIt: return model.tried().has_value();
    case OnboardingModel::Step::heard: return model.heard().has_value();
    default: return true;
    }
}

QWidget* OnboardingView::makePage()
{
    using Step = OnboardingModel::Step;
    switch (m_model.step()) {
    case Step::what: return new WelcomePage(m_model);
    case Step::permission: return new PermissionPage(m_model);
    case Step::tryIt: return new TryItPage(m_model);
    case Step::makeItYours: return new MakeItYoursPage(m_model);
    case Step::widgets: return new WidgetsPage(m_model);
    case Step::lock: return new LockPage(m_model);
    case Step::heard: return new HeardPage(m_model);
    }
    return new QWidget;
}

bool OnboardingView::pageFollowsModel() const
{
    // The make-it-yours page keeps its preview, which moves between looks.
    return m_page && m_pageStep == m_model.step() && qobject_cast<MakeItYoursPage*>(m_page);
}

void OnboardingView::refresh()
{
    // Other pages are rebuilt on every change, even within the same step, which is how they come
    // to show new model values.
    if (!pageFollowsModel())
        replacePage();

    m_button->setText(m_model.isLast() ? QCoreApplication::translate("OnboardingView", "Done", "Walkthrough window") : QCoreApplication::translate("OnboardingView", "Continue", "Walkthrough window"));
    m_button->setEnabled(canContinue(m_model));
    const std::vector<OnboardingModel::Step> steps = m_model.steps();
    const auto current = std::find(steps.begin(), steps.end(), m_model.step());
    // The dots take a position, not a step: the third of seven steps gives 7 and 2. A step outside
    // the list gives -1, so no dot is marked.
    m_dots->setDots(int(steps.size()), current == steps.end() ? -1 : int(current - steps.begin()));
    updateGeometry();
    update();
}

void OnboardingView::replacePage()
{
    // The old page may be the sender of the change (a click on it), so it is
    // let go once its handler has returned.
    if (m_page) {
        // Deletion waits for the event loop, so the old page leaves the layout and is hidden now;
        // otherwise both pages would take up room until then.
        m_pageArea->removeWidget(m_page);
        m_page->hide();
        m_page->deleteLater();
    }
    m_pageStep = m_model.step();
    m_page = makePage();
    m_pageArea->addWidget(m_page, 0, Qt::AlignTop);
    refitLater();
}

void OnboardingView::keyPressEvent(QKeyEvent* event)
{
    // Return presses the main button, as a window's default button would;
    // the pages' own controls leave the key to it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (m_button->isEnabled())
            m_button->click();
        // The key is used up even while the button is disabled, so it does not travel on to a
        // parent widget.
        return;
    }
    QWidget::keyPressEvent(event);
}

QSize OnboardingView::sizeHint() const
{
    // Exactly the column's width, and as tall as the wrapped texts need at it.
    return {columnWidth, layout()->totalHeightForWidth(columnWidth)};
}

void OnboardingView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor paper = OnboardingStyle::airyPaper();
    painter.fillRect(rect(), paper);
    QLinearGradient wash(0, 0, 0, height() / 2.0);
    wash.setColorAt(0, OnboardingStyle::washColour(m_model.bloom()));
    wash.setColorAt(1, paper);
    // The extra pixel covers the half lost when an odd height is divided: at 601 the gradient ends
    // at 300.5 and the rectangle is 301 tall.
    painter.fillRect(QRect(0, 0, width(), height() / 2 + 1), wash);
}
