/*
 * Holds the store's records in memory and writes them back file by file. Construction loads, then
 * seeds an empty store, then repairs clashing slots. Boards and vanels go through writeCollection,
 * which merges in what other programs wrote; the other files go through writeFile, where the last
 * writer wins. m_seen tells whether a file still has the bytes this program last read or wrote,
 * and a file that no longer decodes is copied aside before it is replaced. The write methods
 * report no failure: memory then holds the change and the file does not.
 */
#include "OrvalinCore/Storage/VanelRepository.h"

#include "OrvalinCore/Models/DefaultVanels.h"
#include "OrvalinCore/Storage/FreeSlots.h"
#include "OrvalinCore/Storage/RecordList.h"
#include "OrvalinCore/Support/IsoDate.h"

#include <QCoreApplication>
#include <QHash>
#include <QThread>

#include <unordered_set>

namespace {
const QString boardsFile = QStringLiteral("boards");
const QString vanelsFile = QStringLiteral("vanels");
const QString appMappingsFile = QStringLiteral("app-mappings");
const QString settingsFile = QStringLiteral("settings");
const QString usageFile = QStringLiteral("usage");
const QString subscriptionsFile = QStringLiteral("subscriptions");
const QString accountFile = QStringLiteral("account");
const QString syncLedgerFile = QStringLiteral("sync-ledger");
const QString iCloudSyncLedgerFile = QStringLiteral("sync-ledger-icloud");
const QString sharedUsageFile = QStringLiteral("shared-usage");

} // namespace

VanelRepository::VanelRepository(JSONFileStore store, const Clock& clock, DecodedFiles* decoded)
    : m_store(std::move(store)), m_clock(clock), m_decoded(decoded)
{
    assertMainThread();
    load();
    seedIfNeeded();
    repairSlots();
}

void VanelRepository::assertMainThread()
{
    // Passes on any thread while there is no application object, and checks nothing in builds that
    // compile Q_ASSERT out.
    Q_ASSERT(!QCoreApplication::instance()
             || QThread::currentThread() == QCoreApplication::instance()->thread());
}

// Stored dates keep whole seconds; stamping memory the same way keeps memory
// equal to what a reload reads back.
QDateTime VanelRepository::now() const
{
    return IsoDate::wholeSeconds(m_clock.now());
}

void VanelRepository::changed() const
{
    if (m_onGlanceStoreChanged)
        m_onGlanceStoreChanged();
}

void VanelRepository::load()
{
    m_boards = loadFile<std::vector<Board>>(boardsFile).value_or(std::vector<Board>{});
    m_vanels = loadFile<std::vector<Vanel>>(vanelsFile).value_or(std::vector<Vanel>{});
    m_settings = loadFile<Settings>(settingsFile).value_or(Settings{});
    const QDateTime loadedAt = now();
    m_usage = loadFile<UsageStats>(usageFile, [&](const QByteArray& bytes) {
                  return UsageStats::decode(bytes, loadedAt);
              }).value_or(UsageStats{0, loadedAt, std::nullopt, false});
    m_subscriptions = loadFile<std::vector<PackSubscription>>(subscriptionsFile)
                          .value_or(std::vector<PackSubscription>{});
    m_appMappings =
        loadFile<std::vector<AppMapping>>(appMappingsFile).value_or(std::vector<AppMapping>{});
    // The stored account is held even when it is not usable, since adopt may still fill in its
    // token from the vault.
    m_storedAccount = loadFile<Account>(accountFile);
    if (m_storedAccount && m_storedAccount->isUsable())
        m_account = m_storedAccount;
    m_syncLedger = loadFile<SyncLedger>(syncLedgerFile).value_or(SyncLedger{});
    m_iCloudSyncLedger = loadFile<SyncLedger>(iCloudSyncLedgerFile).value_or(SyncLedger{});
    m_sharedUsage = loadFile<SharedUsage>(sharedUsageFile);
}

// Only a store without boards and without vanels is seeded: seeding a store
// that lost one of the two would replace the records that remain.
void VanelRepository::seedIfNeeded()
{
    // Files that did not decode also load as empty lists and so can lead to seeding; the writes
    // below copy them aside before replacing them.
    if (!m_boards.empty() || !m_vanels.empty())
        return;
    const Board starter = DefaultVanels::makeBoard();
    m_boards = {starter};
    m_vanels = DefaultVanels::make(starter.id);
    m_settings.defaultBoardID = starter.id;
    // Marked as unsaved before the write, so that a merge with a file another program made
    // meanwhile keeps the starter records.
    m_unsavedBoards.changed(starter.id);
    for (const Vanel& vanel : m_vanels)
        m_unsavedVanels.changed(vanel.id);
    writeBoards();
    writeVanels();
    writeSettings();
}

// The first vanel met with a slot keeps it; each later one moves to the lowest
// free slot. Memory only: the next vanel write stores it.
void VanelRepository::repairSlots()
{
    // Where each id is first stored, made only once a clash is met.
    QHash<QUuid, std::size_t> firstIndex;
    const auto storedIndex = [&](const QUuid& id) {
        if (firstIndex.isEmpty()) {
            // Walks backwards because insert overwrites: for an id stored at 2 and at 5, index 2
            // is what stays.
            for (std::size_t i = m_vanels.size(); i-- > 0;)
                firstIndex.insert(m_vanels[i].id, i);
        }
        return firstIndex.value(id);
    };
    for (const Board& board : m_boards) {
        if (board.deletedAt)
            continue;
        const std::vector<Vanel> shown = vanelsIn(board.id);
        FreeSlots free(shown);
        std::unordered_set<qint64> kept;
        for (const Vanel& vanel : shown) {
            // With slots 0, 2, 2 the second 2 fails the insert and moves to slot 1.
            if (!kept.insert(vanel.slot).second)
                m_vanels[storedIndex(vanel.id)].slot = free.take();
        }
    }
}

void VanelRepository::writeBoards()
{
    writeCollection(boardsFile, m_boards, m_unsavedBoards);
}

void VanelRepository::writeVanels()
{
    writeCollection(vanelsFile, m_vanels, m_unsavedVanels);
}

// Each write tells the widget, as a lone board or vanel write does.
void VanelRepository::writeBoardsAndVanels()
{
    writeBoards();
    changed();
    writeVanels();
    changed();
}

void VanelRepository::writeAppMappings()
{
    writeFile(appMappingsFile, m_appMappings);
}

void VanelRepository::writeUsage()
{
    writeFile(usageFile, m_usage);
}

void VanelRepository::writeSettings()
{
    writeFile(settingsFile, m_settings);
}

void VanelRepository::updateSyncLedger(const SyncLedger& ledger)
{
    assertMainThread();
    m_syncLedger = ledger;
    writeFile(syncLedgerFile, m_syncLedger);
}

void VanelRepository::updateICloudSyncLedger(const SyncLedger& ledger)
{
    assertMainThread();
    m_iCloudSyncLedger = ledger;
    writeFile(iCloudSyncLedgerFile, m_iCloudSyncLedger);
}

void VanelRepository::update(const SharedUsage& sharedUsage)
{
    assertMainThread();
    // Only a strictly newer reading replaces the held one; an equal time is dropped too, with no
    // write and no call to the widget.
    if (m_sharedUsage && m_sharedUsage->updatedAt >= sharedUsage.updatedAt)
        return;
    m_sharedUsage = sharedUsage;
    writeFile(sharedUsageFile, *m_sharedUsage);
    changed();
}

// With a vault, the file keeps the account with an empty token; the token
// stays in the file only when there is no vault or the vault refused it.
void VanelRepository::update(const std::optional<Account>& account)
{
    assertMainThread();
    const std::optional<Account> previous = m_account ? m_account : m_storedAccount;
    if (previous && (!account || account->id != previous->id) && m_tokenVault)
        m_tokenVault->delete_(previous->id);
    const std::optional<Account> kept =
        account && account->isUsable() ? account : std::optional<Account>{};
    m_account = kept;
    m_storedAccount = kept;
    if (!kept) {
        removeFile<Account>(accountFile);
        return;
    }
    Account written = *kept;
    // The token is blanked only in the copy meant for the file, and only after the vault has kept
    // it; m_account still holds it for this run.
    if (m_tokenVault && m_tokenVault->save(kept->token, kept->id))
        written.token.clear();
    writeFile(accountFile, written);
}

bool VanelRepository::reloadVanelsIfChangedOnDisk()
{
    assertMainThread();
    // Records this program has not saved yet win over the disk's; a file that is missing or does
    // not decode leaves its list as it was.
    auto vanels = takeInFromDisk(vanelsFile, m_vanels, m_unsavedVanels).value_or(m_vanels);
    auto boards = takeInFromDisk(boardsFile, m_boards, m_unsavedBoards).value_or(m_boards);
    // A write since the last call may already have merged other programs' records into memory,
    // where comparing finds no difference; the flag makes the answer true for them, once.
    const bool replaced = m_tookInOtherWrites || vanels != m_vanels || boards != m_boards;
    m_tookInOtherWrites = false;
    if (!replaced)
        return false;
    m_vanels = std::move(vanels);
    m_boards = std::move(boards);
    return true;
}

template <class T>
std::optional<T> VanelRepository::loadFile(const QString& name)
{
    const std::function<std::optional<T>(const QByteArray&)> decode = [](const QByteArray& bytes) {
        return Json::decode<T>(bytes);
    };
    if (!m_decoded)
        return loadFile<T>(name, decode);
    return loadFile<T>(name, [&](const QByteArray& bytes) {
        return m_decoded->decode<T>(m_store.filePath(name), bytes, decode);
    });
}

template <class T>
std::optional<T> VanelRepository::loadFile(
    const QString& name, const std::function<std::optional<T>(const QByteArray&)>& decode)
{
    const auto bytes = m_store.readBytes(name);
    // Only bytes that decoded count as seen. Forgetting the others makes the next write check the
    // file again and copy it aside if it still does not decode.
    auto value = bytes ? decode(*bytes) : std::nullopt;
    if (value)
        m_seen.remember(name, *bytes);
    else
        m_seen.forget(name);
    return value;
}

// True when the file may be replaced: it is missing, is what this program last
// saw, still reads as T, or has been copied aside.
template <class T>
bool VanelRepository::makeWayFor(const QString& name)
{
    std::optional<StoreFileError> error;
    const auto bytes = m_store.readBytes(name, &error);
    if (!bytes && error == StoreFileError::missing)
        return true;
    // Unchanged bytes are spared the decoding. A file that another program changed but that still
    // decodes is replaced without a merge.
    if (bytes && (m_seen.isUnchanged(name, *bytes) || Json::decode<T>(*bytes)))
        return true;
    // Reached when the bytes do not decode or the read failed for a reason other than a missing
    // file; if the copy fails too, the file stays and the write is dropped.
    return m_store.keepAside(name, now()).has_value();
}

template <class T>
void VanelRepository::writeFile(const QString& name, const T& value)
{
    if (!makeWayFor<T>(name))
        return;
    const QByteArray bytes = JSONFileStore::encode(value);
    // saveBytes answers with an error when there is one, so the bytes are remembered only after a
    // save that worked.
    if (!m_store.saveBytes(bytes, name))
        m_seen.remember(name, bytes);
}

template <class T>
void VanelRepository::removeFile(const QString& name)
{
    if (!makeWayFor<T>(name))
        return;
    m_store.remove(name);
    m_seen.forget(name);
}

// The disk's list with unsaved records laid over it, when the file reads;
// nothing when it is missing or does not read.
template <class R>
std::optional<std::vector<R>> VanelRepository::takeInFromDisk(const QString& name,
                                                              const std::vector<R>& records,
                                                              const UnsavedRecords& unsaved)
{
    // loadFile also records the bytes as seen, so the next write does not merge them again unless
    // the file changes once more.
    auto onDisk = loadFile<std::vector<R>>(name);
    if (!onDisk)
        return std::nullopt;
    return unsaved.laidOver(std::move(*onDisk), records);
}

template <class R>
void VanelRepository::writeCollection(const QString& name, std::vector<R>& records,
                                      UnsavedRecords& unsaved)
{
    std::optional<StoreFileError> error;
    const auto bytes = m_store.readBytes(name, &error);
    // Bytes already seen need no merge. Say the seen file held A and B, another program added C,
    // and A has an unsaved change here: the result is B and C from the disk with this program's A.
    if (bytes && !m_seen.isUnchanged(name, *bytes)) {
        if (auto onDisk = Json::decode<std::vector<R>>(*bytes)) {
            auto merged = unsaved.laidOver(std::move(*onDisk), records);
            if (merged != records) {
                // The list in memory changes during a write, so indexes and references into it
                // taken before the write no longer hold.
                records = std::move(merged);
                m_tookInOtherWrites = true;
            }
        } else if (!m_store.keepAside(name, now())) {
            return;
        }
    } else if (!bytes && error != StoreFileError::missing && !m_store.keepAside(name, now())) {
        return;
    }
    const QByteArray out = JSONFileStore::encode(records);
    if (m_store.saveBytes(out, name))
        return;
    // Reached only after a save that worked: a failed one leaves the ids marked, and the next
    // write lays those records over the disk's again.
    m_seen.remember(name, out);
    unsaved.clear();
}

void VanelRepository::writeSubscriptions()
{
    writeFile(subscriptionsFile, m_subscriptions);
}
