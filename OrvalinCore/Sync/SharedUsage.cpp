/*
 * Builds usage readings stamped to the whole second, compares them and picks the latest one to
 * show. The revision and the update time both come from the same rounded number, so they cannot
 * disagree. The JSON field table at the end names the members that are written and read.
 */
#include "OrvalinCore/Sync/SharedUsage.h"

namespace {
// Plain division would round -1 ms up to 0; here (1 + 999) / 1000 gives second -1, and -1000 ms
// also stays at -1.
qint64 wholeSecondsSinceEpoch(const QDateTime& date)
{
    const qint64 milliseconds = date.toMSecsSinceEpoch();
    // Rounds toward the past for moments before 1970 too.
    return milliseconds >= 0 ? milliseconds / 1000 : -((-milliseconds + 999) / 1000);
}
} // namespace

// updatedAt is computed from revision, so revision must stay declared before it in the struct.
SharedUsage::SharedUsage(QUuid id_, Computer computer_, std::vector<UsageWindow> claude_,
                         std::vector<UsageWindow> chatgpt_, const QDateTime& readAt)
    : id(id_),
      revision(wholeSecondsSinceEpoch(readAt)),
      updatedAt(QDateTime::fromSecsSinceEpoch(revision, Qt::UTC)),
      computer(computer_),
      claude(std::move(claude_)),
      chatgpt(std::move(chatgpt_))
{
}

const std::vector<UsageWindow>& SharedUsage::windows(AIService service) const
{
    return service == AIService::chatgpt ? chatgpt : claude;
}

bool SharedUsage::sameNumbers(const std::optional<SharedUsage>& other) const
{
    return other && computer == other->computer && claude == other->claude
        && chatgpt == other->chatgpt;
}

bool SharedUsage::isOld(const QDateTime& now) const
{
    // A reading exactly 1800 seconds old is not yet old, nor is one stamped later than now.
    return updatedAt.msecsTo(now) > oldAfterSeconds * 1000;
}

std::optional<SharedUsage> SharedUsage::newest(const std::vector<SharedUsage>& records)
{
    const SharedUsage* chosen = nullptr;
    for (const SharedUsage& record : records) {
        if (record.isEmpty())
            continue;
        if (!chosen || record.updatedAt > chosen->updatedAt)
            chosen = &record;
    }
    return chosen ? std::optional(*chosen) : std::nullopt;
}

const JsonRecord<SharedUsage>& SharedUsage::jsonRecord()
{
    static const JsonRecord<SharedUsage> record = JsonRecord<SharedUsage>()
        .field("id", &SharedUsage::id)
        .field("revision", &SharedUsage::revision)
        .field("updatedAt", &SharedUsage::updatedAt)
        .field("computer", &SharedUsage::computer)
        .field("claude", &SharedUsage::claude)
        .field("chatgpt", &SharedUsage::chatgpt);
    return record;
}
