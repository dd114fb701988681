#include "OrvalinCore/Repository/VanelRepository.h"

#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Repository/EncodedRecords.h"
#include "OrvalinCore/Repository/FreeSlots.h"
#include "OrvalinCore/Repository/RecordList.h"
#include "OrvalinCore/Support/IsoDate.h"
#include "OrvalinCore/Support/Log.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QThread>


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

size_t unreadableFingerprint(const QByteArray& bytes)
{
    return qHash(bytes) ^ size_t(bytes.size());
}

// Where the kept decodes hold a file's text as this program wrote it: beside
// the file's own decode, under a name no file has.
QString writtenTextKey(const QString& path)
{
    return path + QStringLiteral("#written");
}

// A plain list is copied for the kept decode; a shared one lends its records.
template <class R>
std::shared_ptr<const std::vector<R>> writtenList(const std::vector<R>& records)
{
    return std::make_shared<const std::vector<R>>(records);
}

template <class R>
std::shared_ptr<const std::vector<R>> writtenList(const SharedRecords<R>& records)
{
    return records.shared();
}

// The records' file text. With kept decodes and the file on disk as this
// program last wrote it, records unchanged since are copied from that text.
template <class R>
EncodedRecords<R> writtenCollection(DecodedFiles* decoded, const QString& path,
                                    std::shared_ptr<const std::vector<R>> records,
                                    const std::optional<QByteArray>& onDisk)
{
    std::optional<EncodedRecords<R>> kept;
    if (decoded && onDisk) {
        kept = decoded->decode<EncodedRecords<R>>(
            writtenTextKey(path), *onDisk,
            [](const QByteArray&) { return std::optional<EncodedRecords<R>>(); });
    }
    auto encoded = EncodedRecords<R>::write(std::move(records), kept ? &*kept : nullptr,
                                            decoded ? decoded->takeSpareText() : QByteArray());
    Q_ASSERT(encoded.text() == JSONFileStore::encode(*encoded.records()));
    return encoded;
}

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
    auto boards = loadFile<std::vector<Board>>(boardsFile);
    auto vanels = loadRecords<Vanel>(vanelsFile);
    if (m_decoded && !vanelsUnreadable()) {
        const auto version = [this](const QString& name, bool read) {
            return read ? m_decoded->version(m_store.filePath(name)) : DecodedFiles::Version(0);
        };
        m_recordsSource = DecodedFiles::Versions{version(boardsFile, boards.has_value()),
                                                 version(vanelsFile, vanels.has_value())};
    }
    m_boards = std::move(boards).value_or(std::vector<Board>{});
    m_vanels = std::move(vanels).value_or(SharedRecords<Vanel>());
    m_settings = loadFile<Settings>(settingsFile).value_or(Settings{});
    const QDateTime loadedAt = now();
    m_usage = loadDecoded<std::optional<UsageStats>>(usageFile, [&](const QByteArray& bytes) {
                  return UsageStats::decode(bytes, loadedAt);
              }).value_or(UsageStats{0, loadedAt, std::nullopt, false});
    m_subscriptions = loadFile<std::vector<PackSubscription>>(subscriptionsFile)
                          .value_or(std::vector<PackSubscription>{});
    m_appMappings =
        loadFile<std::vector<AppMapping>>(appMappingsFile).value_or(std::vector<AppMapping>{});
    m_storedAccount = loadFile<Account>(accountFile);
    if (m_storedAccount && m_storedAccount->isUsable())
        m_account = m_storedAccount;
    m_syncLedger = loadFile<SyncLedger>(syncLedgerFile).value_or(SyncLedger{});
    m_iCloudSyncLedger = loadFile<SyncLedger>(iCloudSyncLedgerFile).value_or(SyncLedger{});
    m_sharedUsage = loadFile<SharedUsage>(sharedUsageFile);
}

// Only a store without boards and without vanels is seeded: seeding a store
// that lost one of the two would replace the records that remain. A seeding
// cut short (the starter board stored, the rest not) is finished instead.
void VanelRepository::seedIfNeeded()
{
    const Board starter = DefaultVanels::makeBoard();
    // A file that is there but does not read is not an empty store.
    const bool empty = m_boards.empty() && m_vanels.empty() && !vanelsUnreadable();
    const bool onlyStarterBoard = m_boards.size() == 1 && m_boards.front().id == starter.id;
    const bool vanelsMissing = !QFileInfo::exists(m_store.filePath(vanelsFile));
    const bool settingsMissing = !QFileInfo::exists(m_store.filePath(settingsFile));
    if (empty) {
        m_boards = {starter};
        m_unsavedBoards.changed(starter.id);
        writeBoards();
    }
    if (empty || (onlyStarterBoard && vanelsMissing && m_vanels.empty())) {
        m_vanels = DefaultVanels::make(starter.id);
        for (const Vanel& vanel : m_vanels)
            m_unsavedVanels.changed(vanel.id);
        writeVanels();
    }
    if (empty || (onlyStarterBoard && settingsMissing)) {
        m_settings.defaultBoardID = starter.id;
        writeSettings();
    }
}

// The first vanel met with a slot keeps it; each later one moves to the lowest
// free slot. Memory only: the next vanel write stores it.
void VanelRepository::repairSlots()
{
    // Where each id is first stored, made only once a clash is met.
    QHash<QUuid, std::size_t> firstIndex;
    const auto storedIndex = [&](const QUuid& id) {
        if (firstIndex.isEmpty()) {
            for (std::size_t i = m_vanels.size(); i-- > 0;)
                firstIndex.insert(m_vanels[i].id, i);
        }
        return firstIndex.value(id);
    };
    for (const Board& board : m_boards) {
        if (board.deletedAt)
            continue;
        // In slot order, so each vanel that clashes follows the one keeping
        // the slot; slots are only handed out where one does.
        const std::vector<const Vanel*> shown = vanelPointersIn(board.id);
        std::vector<QUuid> clashing;
        for (std::size_t i = 1; i < shown.size(); ++i) {
            if (shown[i]->slot == shown[i - 1]->slot)
                clashing.push_back(shown[i]->id);
        }
        if (clashing.empty())
            continue;
        std::vector<qint64> usedSlots;
        usedSlots.reserve(shown.size());
        for (const Vanel* vanel : shown)
            usedSlots.push_back(vanel->slot);
        FreeSlots free(usedSlots);
        for (const QUuid& id : clashing)
            m_vanels.edit()[storedIndex(id)].slot = free.take();
    }
}

VanelRepository::Lists VanelRepository::lists() const
{
    return {m_boards, m_vanels, m_unsavedBoards, m_unsavedVanels};
}

// A change that could never be read back is not kept: otherwise every later
// write of the file would be refused for it too.
VanelRepository::WriteFailure VanelRepository::undoneIfTooLarge(Lists before, WriteFailure failure)
{
    if (failure == StoreFileError::wouldBeTooLarge)
        return undone(std::move(before), failure);
    return failure;
}

VanelRepository::WriteFailure VanelRepository::undone(Lists before, WriteFailure failure)
{
    m_recordsSource.reset();
    m_boards = std::move(before.boards);
    m_vanels = std::move(before.vanels);
    m_unsavedBoards = std::move(before.unsavedBoards);
    m_unsavedVanels = std::move(before.unsavedVanels);
    return failure;
}

void VanelRepository::report(WriteFailure* to, const WriteFailure& failure)
{
    if (to)
        *to = failure;
}

VanelRepository::WriteFailure VanelRepository::writeBoards()
{
    return writeCollection(boardsFile, m_boards, m_unsavedBoards);
}

VanelRepository::WriteFailure VanelRepository::writeVanels()
{
    if (auto failed = storeFallbackBoardIfUsed())
        return failed;
    return writeCollection(vanelsFile, m_vanels, m_unsavedVanels);
}

// A vanel placed on the made-up board would be shown on no board once the
// program ends, unless the board is stored first.
VanelRepository::WriteFailure VanelRepository::storeFallbackBoardIfUsed()
{
    if (!m_fallbackBoard)
        return std::nullopt;
    const QUuid id = m_fallbackBoard->id;
    const bool used = std::any_of(m_vanels.begin(), m_vanels.end(),
                                  [&](const Vanel& v) { return v.boardID == id && !v.deletedAt; });
    if (!used || RecordList::find(m_boards, id) != m_boards.end())
        return std::nullopt;
    const UnsavedRecords unsavedBefore = m_unsavedBoards;
    m_boards.push_back(*m_fallbackBoard);
    m_unsavedBoards.changed(id);
    if (auto failed = writeBoards()) {
        std::erase_if(m_boards, [&](const Board& b) { return b.id == id; });
        m_unsavedBoards = unsavedBefore;
        return failed;
    }
    m_fallbackBoard.reset();
    return std::nullopt;
}

// Each write tells the widget, as a lone board or vanel write does.
VanelRepository::WriteFailure VanelRepository::writeBoardsAndVanels()
{
    const WriteFailure boards = writeBoards();
    changed();
    const WriteFailure vanels = writeVanels();
    changed();
    return boards ? boards : vanels;
}

VanelRepository::WriteFailure VanelRepository::writeAppMappings()
{
    return writeFile(appMappingsFile, m_appMappings);
}

VanelRepository::WriteFailure VanelRepository::writeUsage()
{
    return writeFile(usageFile, m_usage);
}

VanelRepository::WriteFailure VanelRepository::writeSettings()
{
    return writeFile(settingsFile, m_settings);
}

// A ledger is taken only once it is on disk: an agreement that a restart
// would forget must not stand for the next run either, which redoes it.
VanelRepository::WriteFailure VanelRepository::updateSyncLedger(const SyncLedger& ledger)
{
    assertMainThread();
    const WriteFailure failure = writeFile(syncLedgerFile, ledger);
    if (!failure)
        m_syncLedger = ledger;
    return failure;
}

VanelRepository::WriteFailure VanelRepository::updateICloudSyncLedger(const SyncLedger& ledger)
{
    assertMainThread();
    const WriteFailure failure = writeFile(iCloudSyncLedgerFile, ledger);
    if (!failure)
        m_iCloudSyncLedger = ledger;
    return failure;
}

VanelRepository::WriteFailure VanelRepository::update(const SharedUsage& sharedUsage)
{
    assertMainThread();
    if (m_sharedUsage && m_sharedUsage->updatedAt >= sharedUsage.updatedAt)
        return std::nullopt;
    m_sharedUsage = sharedUsage;
    const WriteFailure failure = writeFile(sharedUsageFile, *m_sharedUsage);
    changed();
    return failure;
}

// With a vault, the file keeps the account with an empty token whatever the
// vault answers: a token it refuses stays in memory only, and the user signs
// in again at the next start. The server route's ledger belongs to the
// account: its cursor and agreements mean nothing to another, so it goes when
// the account does.
VanelRepository::WriteFailure VanelRepository::update(const std::optional<Account>& account,
                                                      SessionTokenVault::Saved tokenSaved)
{
    assertMainThread();
    const std::optional<Account> previous = m_account ? m_account : m_storedAccount;
    if (previous && (!account || account->id != previous->id) && m_tokenVault)
        m_tokenVault->delete_(previous->id);
    const std::optional<Account> kept =
        account && account->isUsable() ? account : std::optional<Account>{};
    WriteFailure ledger;
    if (!previous || !kept || previous->id != kept->id) {
        m_syncLedger = SyncLedger{};
        ledger = removeFile<SyncLedger>(syncLedgerFile);
    }
    m_account = kept;
    m_storedAccount = kept;
    if (!kept) {
        const WriteFailure removed = removeFile<Account>(accountFile);
        return removed ? removed : ledger;
    }
    Account written = *kept;
    if (m_tokenVault)
        written.token.clear();
    const WriteFailure stored = writeFile(accountFile, written);
    if (m_tokenVault)
        keepTokenInVault(*kept, std::move(tokenSaved));
    return stored ? stored : ledger;
}

void VanelRepository::keepTokenInVault(const Account& account, SessionTokenVault::Saved tokenSaved)
{
    const std::weak_ptr<VanelRepository*> self = m_self;
    m_tokenVault->save(account.token, account.id,
                       [self, account, tokenSaved = std::move(tokenSaved)](std::optional<QString> failure) {
                           const auto alive = self.lock();
                           if (!alive)
                               return;
                           VanelRepository& repository = **alive;
                           const std::optional<Account>& now = repository.m_account;
                           if (now && now->id == account.id && now->token == account.token) {
                               if (tokenSaved)
                                   tokenSaved(std::move(failure));
                               return;
                           }
                           // Signed out or signed in as another while the keyring
                           // worked: what it took must not outlive the account.
                           if (!failure && !(now && now->id == account.id) && repository.m_tokenVault)
                               repository.m_tokenVault->delete_(account.id);
                       });
}

bool VanelRepository::reloadVanelsIfChangedOnDisk()
{
    assertMainThread();
    m_recordsSource.reset();
    auto vanels = takeInFromDisk(vanelsFile, m_vanels.all(), m_unsavedVanels).value_or(m_vanels.all());
    auto boards = takeInFromDisk(boardsFile, m_boards, m_unsavedBoards).value_or(m_boards);
    const bool replaced = m_tookInOtherWrites || vanels != m_vanels.all() || boards != m_boards;
    m_tookInOtherWrites = false;
    if (!replaced)
        return false;
    m_vanels = std::move(vanels);
    m_boards = std::move(boards);
    return true;
}

bool VanelRepository::reloadSettingsIfChangedOnDisk()
{
    assertMainThread();
    std::optional<Settings> onDisk = settingsWrittenElsewhere();
    if (!onDisk || *onDisk == m_settings)
        return false;
    m_settings = std::move(*onDisk);
    return true;
}

std::optional<Settings> VanelRepository::settingsWrittenElsewhere()
{
    const auto bytes = m_store.readBytes(settingsFile);
    if (!bytes || m_seen.isUnchanged(settingsFile, *bytes))
        return std::nullopt;
    return loadFile<Settings>(settingsFile);
}

namespace {

template <class T>
std::function<std::optional<T>(const QByteArray&)> jsonDecoder()
{
    return [](const QByteArray& bytes) { return Json::decode<T>(bytes); };
}

} // namespace

template <class T>
std::optional<T> VanelRepository::loadFile(const QString& name)
{
    const auto decode = jsonDecoder<T>();
    if (!m_decoded)
        return loadDecoded(name, decode);
    return loadDecoded<std::optional<T>>(name, [&](const QByteArray& bytes) {
        return m_decoded->decode<T>(m_store.filePath(name), bytes, decode);
    });
}

template <class R>
std::optional<SharedRecords<R>> VanelRepository::loadRecords(const QString& name)
{
    using List = std::vector<R>;
    if (!m_decoded)
        return loadFile<List>(name);
    const auto shared = loadDecoded<std::shared_ptr<const List>>(name, [&](const QByteArray& bytes) {
        return m_decoded->decodeList<R>(m_store.filePath(name), bytes);
    });
    return shared ? std::optional<SharedRecords<R>>(SharedRecords<R>(shared)) : std::nullopt;
}

// What the file held when this program last read or wrote it: a read that
// finds the same bytes answers with these rather than a copy.
const QByteArray* VanelRepository::knownBytes(const QString& name) const
{
    if (const QByteArray* seen = m_seen.contents(name))
        return seen;
    return m_decoded ? m_decoded->bytes(m_store.filePath(name)) : nullptr;
}

template <class Loaded>
Loaded VanelRepository::loadDecoded(const QString& name, const std::function<Loaded(const QByteArray&)>& decode)
{
    std::optional<StoreFileError> error;
    QByteArray room = m_decoded ? m_decoded->takeSpareText() : QByteArray();
    const auto bytes = m_store.readBytes(name, &error, knownBytes(name), &room);
    if (m_decoded)
        m_decoded->keepSpareText(std::move(room));
    Loaded value = bytes ? decode(*bytes) : Loaded{};
    if (value)
        m_seen.remember(name, *bytes);
    else
        m_seen.forget(name);
    if (value || error == StoreFileError::missing)
        m_unreadable.erase(name);
    else
        m_unreadable[name] = bytes ? unreadableFingerprint(*bytes) : 0;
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
    if (bytes && (m_seen.isUnchanged(name, *bytes) || Json::decode<T>(*bytes)))
        return true;
    const auto copied = m_copiedAside.find(name);
    if (bytes && copied != m_copiedAside.end() && copied->second == unreadableFingerprint(*bytes))
        return true;
    return keepAside(name);
}

QStringList VanelRepository::unreadableFiles() const
{
    QStringList files;
    for (const auto& [name, bytes] : m_unreadable)
        files << name + QStringLiteral(".json");
    return files;
}

bool VanelRepository::vanelsUnreadable() const
{
    return m_unreadable.count(vanelsFile) || m_unreadable.count(boardsFile);
}

// Each state of a file is copied once, however often it is read again.
void VanelRepository::keepAsideUnreadableFiles()
{
    assertMainThread();
    for (const auto& [name, bytes] : m_unreadable) {
        const auto copied = m_copiedAside.find(name);
        if (copied != m_copiedAside.end() && copied->second == bytes)
            continue;
        bool kept = false;
        m_store.whileLocked([&, name = name]() -> WriteFailure {
            kept = keepAside(name);
            return std::nullopt;
        });
        if (kept)
            m_copiedAside[name] = bytes;
    }
}

// The event log names the copy; the app learns it from keptAsideCopies().
bool VanelRepository::keepAside(const QString& name)
{
    const auto copy = m_store.keepAside(name, now());
    if (!copy)
        return false;
    m_keptAside.push_back(*copy);
    Log::event(QStringLiteral("store.keptAside ") + *copy);
    return true;
}

template <class T>
VanelRepository::WriteFailure VanelRepository::writeFile(const QString& name, const T& value)
{
    const QByteArray bytes = JSONFileStore::encode(value);
    return m_store.whileLocked([&]() -> WriteFailure {
        if (!makeWayFor<T>(name))
            return StoreFileError::notKeptAside;
        if (auto failed = m_store.saveBytes(bytes, name))
            return failed;
        m_seen.remember(name, bytes);
        m_unreadable.erase(name);
        return std::nullopt;
    });
}

template <class T>
VanelRepository::WriteFailure VanelRepository::removeFile(const QString& name)
{
    return m_store.whileLocked([&]() -> WriteFailure {
        if (!makeWayFor<T>(name))
            return StoreFileError::notKeptAside;
        m_store.remove(name);
        m_seen.forget(name);
        m_unreadable.erase(name);
        return std::nullopt;
    });
}

// The disk's list with unsaved records laid over it, when the file reads;
// nothing when it is missing or does not read. A file as this program last
// wrote or read it brings nothing new: memory may even be finer than the file
// (times to the millisecond).
template <class R>
std::optional<std::vector<R>> VanelRepository::takeInFromDisk(const QString& name,
                                                              const std::vector<R>& records,
                                                              const UnsavedRecords& unsaved)
{
    if (const auto bytes = m_store.readBytes(name, nullptr, m_seen.contents(name));
        bytes && m_seen.isUnchanged(name, *bytes))
        return records;
    auto onDisk = loadFile<std::vector<R>>(name);
    if (!onDisk)
        return std::nullopt;
    return unsaved.laidOver(std::move(*onDisk), records);
}

// Under the store's lock, so that the file read here is still the file that
// the new one replaces.
template <class Records>
VanelRepository::WriteFailure VanelRepository::writeCollection(const QString& name, Records& records,
                                                               UnsavedRecords& unsaved)
{
    using R = typename Records::value_type;
    // Only boards and vanels are written this way, and they are changed in
    // memory before they are written.
    m_recordsSource.reset();
    return m_store.whileLocked([&]() -> WriteFailure {
        std::optional<StoreFileError> error;
        auto bytes = m_store.readBytes(name, &error, m_seen.contents(name));
        if (bytes && !m_seen.isUnchanged(name, *bytes)) {
            if (auto onDisk = Json::decode<std::vector<R>>(*bytes)) {
                const std::vector<R>& inMemory = records;
                auto merged = unsaved.laidOver(std::move(*onDisk), inMemory);
                if (merged != inMemory) {
                    records = Records(std::move(merged));
                    m_tookInOtherWrites = true;
                }
            } else if (!keepAside(name)) {
                return StoreFileError::notKeptAside;
            }
        } else if (!bytes && error != StoreFileError::missing && !keepAside(name)) {
            return StoreFileError::notKeptAside;
        }
        const auto encoded = writtenCollection(m_decoded, m_store.filePath(name), writtenList(records), bytes);
        const QByteArray& out = encoded.text();
        if (auto failed = m_store.saveBytes(out, name))
            return failed;
        m_seen.remember(name, out);
        m_unreadable.erase(name);
        if (m_decoded) {
            // Records that would read back otherwise must never stand in for the file.
            Q_ASSERT(Json::decode<std::vector<R>>(out) == *encoded.records());
            m_decoded->remember(m_store.filePath(name), out, encoded.records());
            m_decoded->remember(writtenTextKey(m_store.filePath(name)), out,
                                std::make_shared<const EncodedRecords<R>>(encoded));
            // The replaced text, which nothing kept reads any more.
            if (bytes)
                m_decoded->keepSpareText(std::move(*bytes));
        }
        unsaved.clear();
        return std::nullopt;
    });
}

VanelRepository::WriteFailure VanelRepository::writeSubscriptions()
{
    return writeFile(subscriptionsFile, m_subscriptions);
}
