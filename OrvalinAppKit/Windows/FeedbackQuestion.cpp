#include "OrvalinAppKit/Windows/FeedbackQuestion.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

namespace {

struct FeedbackQuestionText {
    Q_DECLARE_TR_FUNCTIONS(Feedback)
};

constexpr const char* answerProperty = "feedbackAnswer";

void addButton(QMessageBox& box, const QString& title, QMessageBox::ButtonRole role, FeedbackAnswer answer)
{
    QPushButton* button = box.addButton(title, role);
    button->setProperty(answerProperty, int(answer));
}

} // namespace

QMessageBox* FeedbackQuestion::make()
{
    auto* box = new QMessageBox;
    box->setIcon(QMessageBox::NoIcon);
    box->setText(FeedbackQuestionText::tr("Enjoying Orvalin?", "Alert title, one line, no full stop"));
    box->setInformativeText(
        FeedbackQuestionText::tr("Would you share Orvalin with a friend? Tell us anything that needs fixing and "
                                 "we will fix it right away.",
                                 "Alert body"));
    addButton(*box, FeedbackQuestionText::tr("Share with a friend", "Alert button"), QMessageBox::AcceptRole,
              FeedbackAnswer::share);
    addButton(*box, FeedbackQuestionText::tr("Let us know", "Alert button"), QMessageBox::ActionRole,
              FeedbackAnswer::write);
    addButton(*box, FeedbackQuestionText::tr("Not now", "Alert button"), QMessageBox::RejectRole,
              FeedbackAnswer::notNow);
    box->setDefaultButton(qobject_cast<QPushButton*>(box->buttons().constFirst()));
    return box;
}

FeedbackAnswer FeedbackQuestion::answer(const QMessageBox& box)
{
    const QAbstractButton* clicked = box.clickedButton();
    if (!clicked || !clicked->property(answerProperty).isValid())
        return FeedbackAnswer::notNow;
    return FeedbackAnswer(clicked->property(answerProperty).toInt());
}

FeedbackAnswer FeedbackQuestion::ask()
{
    const std::unique_ptr<QMessageBox> box(make());
    box->show();
    box->raise();
    box->activateWindow();
    box->exec();
    return answer(*box);
}
