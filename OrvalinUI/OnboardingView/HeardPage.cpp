/*
 * Shows the question with one capsule button for each possible answer. The constructor marks the
 * answer that the model holds, and a click writes the id of its choice to the model without
 * changing the button itself. The buttons are also kept in m_answers, in the order of the choices.
 */
#include "OrvalinUI/OnboardingView/HeardPage.h"

#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinGlance/Language/TextDirection.h"
#include "OrvalinUI/OnboardingView/OnboardingModel.h"
#include "OrvalinUI/OnboardingView/OnboardingStyle.h"
#include "OrvalinUI/OnboardingView/OnboardingSymbol.h"
#include "OrvalinUI/Text/TextScale.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// One answer on a capsule: its title, then a filled check when picked or an
// empty circle when not.
class AnswerButton final : public QAbstractButton {
public:
    // The title's weight and the mark are chosen here once. A later setChecked would change only
    // the capsule that paintEvent draws, so a new selection needs a new button.
    AnswerButton(const HowHeard::Choice& choice, bool selected, QWidget* parent = nullptr)
        : QAbstractButton(parent)
    {
        setCheckable(true);
        setChecked(selected);
        // paintEvent does not draw this text; the label in the row shows the title.
        setText(choice.title);
        setAccessibleName(choice.title);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(16, 9, 16, 9);
        row->setSpacing(8);
        auto* title = new QLabel(choice.title);
        title->setTextFormat(Qt::PlainText);
        // A fixed system size: the answers do not follow the text size.
        title->setFont(TextScale::systemFont(14, selected ? QFont::DemiBold : QFont::Normal));
        title->setPalette(OnboardingStyle::lightPalette());
        // Presses on the title pass through to the button beneath, and the same goes for the mark.
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        // "YouTube" starts where the translated answers start.
        title->setAlignment(TextDirection::leadingEdge(layoutDirection()) | Qt::AlignVCenter);
        row->addWidget(title, 1);
        auto* mark = selected ? new OnboardingSymbol(QStringLiteral("checkmark.circle.fill"), 16,
                                                     FlowerColors::vanelOrange())
                              : new OnboardingSymbol(QStringLiteral("circle"), 16, OnboardingStyle::primary(0.4));
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(mark);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool selected = isChecked();
        const QRectF bounds = QRectF(rect());
        QPainterPath shape;
        shape.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
        QColor fill = FlowerColors::vanelOrange();
        fill.setAlphaF(0.12f);
        painter.fillPath(shape, selected ? fill : QColor(Qt::white));
        const double line = selected ? 1.5 : 1;
        painter.setPen(QPen(selected ? FlowerColors::vanelOrange() : OnboardingStyle::primary(0.12), line));
        // A line is drawn centred on its path, so the path moves in by half the width: 0.75 for
        // the picked line of 1.5. The line then ends at the widget's edge instead of being cut
        // off.
        const QRectF edge = bounds.adjusted(line / 2, line / 2, -line / 2, -line / 2);
        painter.drawRoundedRect(edge, edge.height() / 2, edge.height() / 2);
    }
    // The corners outside the capsule do not take clicks.
    bool hitButton(const QPoint& pos) const override
    {
        QPainterPath shape;
        const QRectF bounds = QRectF(rect());
        shape.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
        return shape.contains(QPointF(pos));
    }
    // Left empty so that a click does not toggle the check; the clicked signal is still emitted,
    // and the page passes the choice to the model.
    void nextCheckState() override {}
};

} // namespace

HeardPage::HeardPage(OnboardingModel& model, QWidget* parent)
    : QWidget(parent)
{
    using namespace OnboardingStyle;
    QVBoxLayout* column = pageColumn(*this);
    column->addWidget(stepIcon(QStringLiteral("megaphone.fill"), FlowerColors::vanelOrange()), 0, Qt::AlignHCenter);
    column->addWidget(title(QCoreApplication::translate("OnboardingView", "How did you hear about Orvalin?", "Walkthrough window")));
    column->addWidget(lede(QCoreApplication::translate("OnboardingView", "Pick one. It helps us find more people like you.", "Walkthrough window")));
    auto* answers = new QVBoxLayout;
    answers->setSpacing(8);
    for (const HowHeard::Choice& choice : choices(model.isSandboxed())) {
        auto* answer = new AnswerButton(choice, model.heard() == choice.id);
        // The id is copied because the list of choices is gone after the loop. The model is
        // captured by reference and must outlive the page.
        connect(answer, &QAbstractButton::clicked, this, [&model, id = choice.id] { model.setHeard(id); });
        answers->addWidget(answer);
        m_answers.push_back(answer);
    }
    column->addLayout(answers);
}

// A sandboxed app asks for the choices of the app store; otherwise no store is named.
std::vector<HowHeard::Choice> HeardPage::choices(bool sandboxed)
{
    return HowHeard::choices(sandboxed ? std::optional(HowHeard::Store::appStore) : std::nullopt);
}
