// Store files edited by hand or written by another program: every file the
// programs read, each of which must write back in a form it reads the same.
#include "OrvalinCore/Models/Account/Account.h"
#include "OrvalinCore/Models/Packs/PackSubscription.h"
#include "OrvalinCore/Models/Reports/UsageStats.h"
#include "OrvalinCore/Models/Settings/AppCapability.h"
#include "OrvalinCore/Models/Settings/AppMapping.h"
#include "OrvalinCore/Models/Settings/Settings.h"
#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Sync/SharedUsage.h"
#include "OrvalinCore/Sync/SyncLedger.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/StableEncoding.h"

namespace {

template <class T>
void checkFile(const QByteArray& bytes)
{
    checkStableEncoding(Json::decode<T>(bytes), "a store file writes back as it reads");
}

// Usage counts read relative to the moment they are read.
void checkUsage(const QByteArray& bytes)
{
    const QDateTime readAt = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);
    const auto usage = UsageStats::decode(bytes, readAt);
    if (!usage)
        return;
    const QByteArray written = Json::encode(*usage, JsonWriter::storeFile());
    const auto again = UsageStats::decode(written, readAt);
    fuzzCheck(again.has_value(), "usage.json reads back", written);
    fuzzCheck(Json::encode(*again, JsonWriter::storeFile()) == written, "usage.json writes back the same", written);
}

// boards, vanels, settings, usage, subscriptions, app-mappings, account,
// sync-ledger, shared-usage, capabilities.
const std::array<void (*)(const QByteArray&), 10> files{
    checkFile<std::vector<Board>>, checkFile<std::vector<Vanel>>, checkFile<Settings>, checkUsage,
    checkFile<std::vector<PackSubscription>>, checkFile<std::vector<AppMapping>>, checkFile<Account>,
    checkFile<SyncLedger>, checkFile<SharedUsage>, checkFile<std::vector<AppCapability>>,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const auto check = files[input.choose(files.size())];
    check(input.rest());
    return 0;
}
