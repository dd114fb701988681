#include "OrvalinCore/Models/Reports/WalkthroughSample.h"

#include <QCoreApplication>

namespace {

QString sampleName(const char* text)
{
    return QCoreApplication::translate("WalkthroughSample", text, "Walkthrough Try it vanel");
}

QString samplePrompt(const char* text)
{
    return QCoreApplication::translate("WalkthroughSample", text, "Walkthrough Try it prompt");
}

QString sampleAnswer(const char* text)
{
    return QCoreApplication::translate("WalkthroughSample", text, "Walkthrough Try it sample answer");
}

QUuid sampleID(int position)
{
    return QUuid::fromString(QStringLiteral("00000000-0000-0000-0000-%1").arg(position, 12, 10, QLatin1Char('0')));
}

} // namespace

std::vector<WalkthroughSample::Pick> WalkthroughSample::picks()
{
    return {
        {QStringLiteral("summarize"), sampleName("Summarize"), QStringLiteral("text.alignleft"),
         samplePrompt("Summarize this in one sentence."),
         sampleAnswer("The launch is now Thursday, so finish the review and the store pictures by "
                      "Wednesday at noon.")},
        {QStringLiteral("shorten"), sampleName("Shorten"), QStringLiteral("scissors"),
         samplePrompt("Make this shorter."), sampleAnswer("Launch moves to Thursday. Tasks due Wednesday noon.")},
        {QStringLiteral("friendly"), sampleName("Friendlier"), QStringLiteral("face.smiling"),
         samplePrompt("Rewrite this to sound warmer."),
         sampleAnswer("Hi everyone! Quick update: we are launching Thursday now. One more review and a last "
                      "look at the store pictures, and we are there. Thanks for wrapping up by Wednesday at "
                      "noon!")},
        {QStringLiteral("tasks"), sampleName("To-do list"), QStringLiteral("checklist"),
         samplePrompt("Turn this into a to-do list."),
         sampleAnswer("1. Finish the build review\n2. Check the store pictures\n3. Wrap up your tasks by "
                      "Wednesday noon")},
    };
}

QString WalkthroughSample::note()
{
    return QCoreApplication::translate(
        "WalkthroughSample",
        "Hi team, the launch moves to Thursday. The build needs one more review, and the store pictures need "
        "a final check. Please finish your tasks by Wednesday at noon.",
        "Walkthrough Try it: the sample note a vanel is applied to");
}

std::vector<Vanel> WalkthroughSample::vanels(const QUuid& board, const Clock& clock)
{
    const QDateTime now = clock.now();
    std::vector<Vanel> result;
    const auto samples = picks();
    for (size_t i = 0; i < samples.size(); ++i) {
        Vanel vanel;
        vanel.id = sampleID(int(i) + 1);
        vanel.boardID = board;
        vanel.name = samples[i].name;
        vanel.iconSystemName = samples[i].icon;
        vanel.templateText = samples[i].prompt;
        vanel.actionType = ActionType::insertTemplate;
        vanel.slot = qint64(i);
        vanel.isEnabled = true;
        vanel.createdAt = now;
        vanel.updatedAt = now;
        vanel.revision = 0;
        result.push_back(std::move(vanel));
    }
    return result;
}
