/*
 * Supplies the texts and ready-made vanels for the walkthrough's try-it step. picks() is the
 * single source: vanels() turns each pick into a vanel, using its position for both the id and the
 * slot. The answers are fixed texts written for the one note that note() returns, so a change to
 * the note's facts has to be carried into all four of them.
 */
#include "OrvalinCore/Models/Reports/WalkthroughSample.h"

#include <QCoreApplication>

namespace {

QUuid sampleID(int position)
{
    // The position is padded with zeros to the twelve digits of the last group, so 1 ends in
    // "000000000001". Zero would give the null UUID.
    return QUuid::fromString(QStringLiteral("00000000-0000-0000-0000-%1").arg(position, 12, 10, QLatin1Char('0')));
}

} // namespace

std::vector<WalkthroughSample::Pick> WalkthroughSample::picks()
{
    // The values follow the order of Pick's members: id, name, icon, prompt, answer. All are
    // strings, so a swapped pair would still compile. In the translate calls the context, the
    // source text and the last argument together form the lookup key; changing one of them loses
    // the existing translation.
    return {
        {QStringLiteral("summarize"), QCoreApplication::translate("WalkthroughSample", "Summarize", "Walkthrough Try it vanel"), QStringLiteral("text.alignleft"),
         QCoreApplication::translate("WalkthroughSample", "Summarize this in one sentence.", "Walkthrough Try it prompt"),
         QCoreApplication::translate("WalkthroughSample", "The launch is now Thursday, so finish the review and the store pictures by "
                      "Wednesday at noon.", "Walkthrough Try it sample answer")},
        {QStringLiteral("shorten"), QCoreApplication::translate("WalkthroughSample", "Shorten", "Walkthrough Try it vanel"), QStringLiteral("scissors"),
         QCoreApplication::translate("WalkthroughSample", "Make this shorter.", "Walkthrough Try it prompt"), QCoreApplication::translate("WalkthroughSample", "Launch moves to Thursday. Tasks due Wednesday noon.", "Walkthrough Try it sample answer")},
        {QStringLiteral("friendly"), QCoreApplication::translate("WalkthroughSample", "Friendlier", "Walkthrough Try it vanel"), QStringLiteral("face.smiling"),
         QCoreApplication::translate("WalkthroughSample", "Rewrite this to sound warmer.", "Walkthrough Try it prompt"),
         QCoreApplication::translate("WalkthroughSample", "Hi everyone! Quick update: we are launching Thursday now. One more review and a last "
                      "look at the store pictures, and we are there. Thanks for wrapping up by Wednesday at "
                      "noon!", "Walkthrough Try it sample answer")},
        {QStringLiteral("tasks"), QCoreApplication::translate("WalkthroughSample", "To-do list", "Walkthrough Try it vanel"), QStringLiteral("checklist"),
         QCoreApplication::translate("WalkthroughSample", "Turn this into a to-do list.", "Walkthrough Try it prompt"),
         QCoreApplication::translate("WalkthroughSample", "1. Finish the build review\n2. Check the store pictures\n3. Wrap up your tasks by "
                      "Wednesday noon", "Walkthrough Try it sample answer")},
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
    // Read once, so that all the samples share one time and each has equal created and updated
    // times.
    const QDateTime now = clock.now();
    std::vector<Vanel> result;
    // The order of the picks matters: moving one gives it another id and slot.
    const auto samples = picks();
    for (size_t i = 0; i < samples.size(); ++i) {
        Vanel vanel;
        // Ids count from 1 while slots count from 0, so the first sample has id 1 and slot 0. The
        // pick's own text id and its answer are not carried into the vanel.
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
