/*
 * Builds a page where the user clicks a sample on a flower and sees its prompt and answer. A click
 * is matched by id to a prepared pick, which is stored in the model. The page does not update its
 * own labels: the walkthrough's view builds a new page on the model's change, and that page reads
 * the stored pick and adds the prompt and answer.
 */
#include "OrvalinUI/OnboardingView/TryItPage.h"

#include "OrvalinCore/Models/Reports/WalkthroughSample.h"
#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinUI/OnboardingView/OnboardingCard.h"
#include "OrvalinUI/OnboardingView/OnboardingModel.h"
#include "OrvalinUI/OnboardingView/OnboardingStyle.h"
#include "OrvalinUI/OnboardingView/OnboardingSymbol.h"
#include "OrvalinUI/OnboardingView/WalkthroughFlower.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TryItPage::TryItPage(OnboardingModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    using namespace OnboardingStyle;
    // The samples carry fixed ids, so a board made up for them on each build
    // changes nothing a click is matched on.
    const std::vector<Vanel> samples = WalkthroughSample::vanels(QUuid::createUuid());
    QVBoxLayout* column = pageColumn(*this);
    column->addWidget(title(QCoreApplication::translate("OnboardingView", "Try it now", "Walkthrough window")));
    column->addWidget(lede(QCoreApplication::translate("OnboardingView", "Click a vanel. Its prompt joins the note, and the answer shows below.", "Walkthrough window")));
    column->addWidget(noteBox());
    const WalkthroughFlower::Look look{model.bloom().showcase(), model.labels(), model.ringStyle()};
    // The samples are captured by copy because the local vector ends with the constructor, while
    // clicks come later. The model is captured by reference and must outlive the flower.
    m_flower = new WalkthroughFlower(samples, look, 200, [&model, samples](const QUuid& id) {
        pick(model, samples, id);
    });
    m_flower->setPalette(palette());
    column->addWidget(m_flower, 0, Qt::AlignHCenter);
    // Guards answerBox(), which reads the tried pick without checking that there is one.
    if (model.tried())
        column->addWidget(answerBox());
}

void TryItPage::pick(OnboardingModel& model, const std::vector<Vanel>& samples, const QUuid& id)
{
    const std::vector<WalkthroughSample::Pick> picks = WalkthroughSample::picks();
    // Samples and picks are paired by position, so both lists must keep the same order: a click on
    // the third sample stores the third pick. The loop stops at the shorter list, and an unknown
    // id changes nothing.
    for (size_t i = 0; i < samples.size() && i < picks.size(); ++i) {
        if (samples[i].id == id) {
            model.setTried(picks[i]);
            return;
        }
    }
}

QWidget* TryItPage::noteBox()
{
    using namespace OnboardingStyle;
    auto* box = new OnboardingCard({Qt::white, primary(0.12), 1, 10, false});
    auto* lines = new QVBoxLayout(box);
    lines->setContentsMargins(12, 12, 12, 12);
    lines->setSpacing(8);
    lines->addWidget(text(WalkthroughSample::note(), 14, QFont::Normal, Qt::AlignLeft));
    // Before the first pick the prompt label is not created and its pointer is not set here.
    if (const auto& tried = m_model.tried()) {
        m_prompt = text(tried->prompt, 14, QFont::DemiBold, Qt::AlignLeft, FlowerColors::vanelOrange());
        lines->addWidget(m_prompt);
    }
    return box;
}

QWidget* TryItPage::answerBox()
{
    using namespace OnboardingStyle;
    QColor fill = FlowerColors::vanelOrange();
    fill.setAlphaF(0.08f);
    auto* box = new OnboardingCard({fill, Qt::transparent, 0, 10, false});
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(9);
    auto* mark = new QWidget;
    auto* markColumn = new QVBoxLayout(mark);
    // Two pixels on top lower the small symbol a little against the text beside it.
    markColumn->setContentsMargins(0, 2, 0, 0);
    markColumn->addWidget(new OnboardingSymbol(QStringLiteral("sparkles"), 13, FlowerColors::vanelOrange()));
    row->addWidget(mark, 0, Qt::AlignTop);
    m_answer = text(m_model.tried()->answer, 14, QFont::Normal, Qt::AlignLeft);
    row->addWidget(m_answer, 1, Qt::AlignTop);
    return box;
}
