/*
 * Rewrites a template with the on-device model and hands the result back as an AIAnswer, either
 * cleaned text or one of three errors. improve checks for a model, asks it, cleans what it says,
 * and sends each outcome through deliverLater. The context object decides both the thread of the
 * answer and whether there is still anyone to answer.
 */
#include "OrvalinServices/AI/BuiltInAI.h"

#include "Platform/OnDeviceModel.h"

#include "OrvalinCore/AI/ImprovePrompt.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

namespace {

// Hands the answer over on a later turn of the event loop, so that callers
// see one order whether the model answered at once or not.
void deliverLater(QObject* context, BuiltInAI::Done done, AIAnswer answer)
{
    // A queued call bound to context is dropped by Qt when context is destroyed before its turn
    // comes.
    QMetaObject::invokeMethod(
        context, [done = std::move(done), answer = std::move(answer)] { done(answer); },
        Qt::QueuedConnection);
}

} // namespace

bool BuiltInAI::isAvailable(const OnDeviceModel& model)
{
    return model.isAvailable();
}

void BuiltInAI::improve(OnDeviceModel& model, const QString& templateText, QObject* context, Done done)
{
    if (!isAvailable(model)) {
        deliverLater(context, std::move(done), unavailable());
        return;
    }
    // The model may answer after context is gone, so the callback holds a QPointer, which turns
    // null then, and not the raw pointer.
    QPointer<QObject> guard(context);
    model.respond(ImprovePrompt::instruction(), templateText,
                  [guard, templateText, done = std::move(done)](std::optional<QString> text) {
                      if (!guard)
                          return;
                      if (!text) {
                          deliverLater(guard, done, noAnswer());
                          return;
                      }
                      // Cleaning needs the original template next to the answer, hence the copy in
                      // the capture; no result from it becomes nothingToPutIn.
                      const auto cleaned = ImprovePrompt::clean(*text, templateText);
                      deliverLater(guard, done, cleaned ? AIAnswer(*cleaned) : AIAnswer(nothingToPutIn()));
                  });
}

AIError BuiltInAI::unavailable()
{
    return AIError(QCoreApplication::translate(
        "BuiltInAI", "Improve needs an AI built into this computer. Copy the request instead.",
        "Error message"));
}

AIError BuiltInAI::noAnswer()
{
    return AIError(QCoreApplication::translate(
        "BuiltInAI", "The built-in AI did not answer. Try again shortly.", "Error message"));
}

AIError BuiltInAI::nothingToPutIn()
{
    return AIError(QCoreApplication::translate(
        "BuiltInAI", "The built-in AI sent back nothing to put in.", "Error message"));
}
