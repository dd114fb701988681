#pragma once

#include "OrvalinCore/ImportExport/PromptImport.h"
#include "OrvalinCore/ImportExport/TransferError.h"
#include "OrvalinCore/ImportExport/VanelArchive.h"
#include "OrvalinCore/Models/Account/Account.h"
#include "OrvalinCore/Models/Account/SessionTokenVault.h"
#include "OrvalinCore/Models/Packs/Pack.h"
#include "OrvalinCore/Models/Packs/PackSubscription.h"
#include "OrvalinCore/Models/Reports/UsageStats.h"
#include "OrvalinCore/Models/Settings/AppMapping.h"
#include "OrvalinCore/Models/Settings/AppReach.h"
#include "OrvalinCore/Models/Settings/Settings.h"
#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Repository/FreeSlots.h"
#include "OrvalinCore/Repository/SharedRecords.h"
#include "OrvalinCore/Repository/TwinVanels.h"
#include "OrvalinCore/Repository/UnsavedRecords.h"
#include "OrvalinCore/Storage/DecodedFiles.h"
#include "OrvalinCore/Storage/JSONFileStore.h"
#include "OrvalinCore/Storage/LastSeenFiles.h"
#include "OrvalinCore/Support/Clock.h"
#include "OrvalinCore/Sync/SharedUsage.h"
#include "OrvalinCore/Sync/SyncLedger.h"
#include "OrvalinCore/Sync/Syncable.h"
#include "OrvalinCore/Sync/SyncedSettings.h"
#include "OrvalinCore/Sync/SyncedSubscription.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

// The one owner, in a program, of every record of the store. It reads each file
// once when it is made, answers every query from memory, and rewrites the whole
// file of a collection at the moment that collection changes. Main thread only.
//
// Several programs hold repositories over one folder. Before replacing the boards
// or vanels file, a repository takes in what another program wrote there since
// it last read or wrote it (its own unsaved changes winning for the records they
// name), and a file that cannot be read is copied aside before it is replaced.
// Each such read-merge-write holds the store's lock, so that no program's write
// falls between another's read and its replace.
//
// Every edit answers whether it reached the disk: nothing when it did, else
// why not. A change that would make its file too large to read back is undone
// in memory as well; after any other failure memory keeps the change and the
// next write of that file carries it.
class VanelRepository {
public:
    using WriteFailure = std::optional<StoreFileError>;

    // With `decoded`, files whose bytes it has seen before are not decoded again;
    // it must outlive the repository.
    explicit VanelRepository(JSONFileStore store, const Clock& clock = Clock::system(),
                             DecodedFiles* decoded = nullptr);

    VanelRepository(const VanelRepository&) = delete;
    VanelRepository& operator=(const VanelRepository&) = delete;

    // Called after the writes that the widget shows.
    const std::function<void()>& onGlanceStoreChanged() const { return m_onGlanceStoreChanged; }
    void setOnGlanceStoreChanged(std::function<void()> hook) { m_onGlanceStoreChanged = std::move(hook); }

    Settings settings() const { return m_settings; }
    bool clipboardHistoryOn() const { return m_settings.clipboardHistoryEnabled; }
    std::vector<AppMapping> appMappings() const { return m_appMappings; }
    QString storeDirectory() const { return m_store.directory(); }
    UsageStats usage() const { return m_usage; }
    std::vector<PackSubscription> everySubscription() const { return m_subscriptions; }
    // The signed-in account, only while its token and e-mail are both known.
    std::optional<Account> account() const { return m_account; }
    SyncLedger syncLedger() const { return m_syncLedger; }
    SyncLedger iCloudSyncLedger() const { return m_iCloudSyncLedger; }
    std::optional<SharedUsage> sharedUsage() const { return m_sharedUsage; }
    std::shared_ptr<SessionTokenVault> tokenVault() const { return m_tokenVault; }

    // Boards and vanels: queries.
    Board defaultBoard() const;
    std::vector<Board> allBoards() const;
    std::optional<Board> board(const QUuid& id) const;
    Board boardForBundleID(const std::optional<QString>& bundleID) const;
    // Tombstones included.
    std::optional<Vanel> vanel(const QUuid& id) const;
    std::vector<Vanel> vanelsIn(const QUuid& boardID) const;
    std::vector<Vanel> vanelsInGroup(const QUuid& groupID) const;
    // The same, pointing into memory until the repository next changes: for
    // a reader of many vanels that keeps none.
    std::vector<const Vanel*> vanelPointersIn(const QUuid& boardID) const;
    std::vector<const Vanel*> vanelPointersInGroup(const QUuid& groupID) const;
    std::vector<Vanel> allVanelsIn(const QUuid& boardID) const;
    std::vector<Vanel> ringVanels(const Board& board) const;
    qint64 nextFreeSlotIn(const QUuid& boardID) const;
    qint64 nextFreeSlotInGroup(const QUuid& groupID) const;
    std::vector<Vanel> hiddenVanelsIn(const QUuid& boardID) const;

    // Stores a vanel as given, raising its revision and stamping it first when
    // bumping; received records are stored without bumping.
    WriteFailure upsert(Vanel vanel, bool bumpingRevision);
    // The same for a change that is made again whenever it is needed (a
    // vanel's text taken from its document, a received vanel that the next
    // sync brings again): kept only once it is on disk.
    WriteFailure upsertIfWritten(Vanel vanel, bool bumpingRevision);

    // Boards and app mappings.
    Board createBoard(const QString& name, WriteFailure* failure = nullptr);
    Board createApp(const QString& bundleID, const QString& name, WriteFailure* failure = nullptr);
    WriteFailure setMapping(const QString& bundleID, const QString& applicationName,
                            const std::optional<QUuid>& boardID);
    WriteFailure setReach(AppReach reach, const QUuid& boardID);
    WriteFailure setShowsOnlyItsVanels(bool showsOnlyItsVanels, const QUuid& boardID);
    WriteFailure upsert(Board board, bool bumpingRevision);
    // The same for a received board that the next sync brings again: kept
    // only once it is on disk.
    WriteFailure upsertIfWritten(Board board, bool bumpingRevision);
    WriteFailure rename(const QUuid& boardID, const QString& name);
    // The default board cannot be deleted.
    WriteFailure deleteBoard(const QUuid& boardID);

    // Vanel edits.
    WriteFailure deleteVanel(const QUuid& vanelID);
    WriteFailure arrange(const std::vector<QUuid>& vanelIDs);
    WriteFailure move(const QUuid& vanelID, qint64 toSlot);
    WriteFailure setEnabled(bool isEnabled, const QUuid& vanelID);

    // Side records.
    WriteFailure recordExecution();
    WriteFailure recordFeedbackPrompt(bool gaveFeedback);
    // Taken only when newer than the stored record.
    WriteFailure update(const SharedUsage& sharedUsage);
    // Memory keeps the ledger before when the new one is not written.
    WriteFailure updateSyncLedger(const SyncLedger& ledger);
    WriteFailure updateICloudSyncLedger(const SyncLedger& ledger);
    // Nothing, or an account that is not usable, signs out. With a vault the
    // account file never holds the token: the vault is asked to keep it, and
    // `tokenSaved` hears later whether it did (only while that account is still
    // the signed-in one); a token it refused lives in memory for this run only.
    WriteFailure update(const std::optional<Account>& account, SessionTokenVault::Saved tokenSaved = {});
    // Moves a token still kept in the account file into the vault (taking it
    // out of the file at once), or fills the signed-in account from it;
    // `readsToken` false leaves the filling to a later `takeToken`, so that a
    // keyring waiting to be unlocked holds up no one.
    WriteFailure adopt(std::shared_ptr<SessionTokenVault> tokenVault, bool readsToken = true,
                       SessionTokenVault::Saved tokenSaved = {});
    // The stored account whose token is still to be read from the vault.
    std::optional<QString> accountAwaitingToken() const;
    // The token read for that account: it is signed in from now on.
    void takeToken(const QString& accountID, const QString& token);

    // A change of a choice that syncs raises the synced revision and stamps it.
    WriteFailure update(Settings settings);

    // Takes in the boards and vanels another program wrote; true when memory
    // changed since the last reload.
    bool reloadVanelsIfChangedOnDisk();
    // Takes in the settings another program wrote; true when they differ from
    // memory. A file that does not read changes nothing.
    bool reloadSettingsIfChangedOnDisk();

    // The file names of the copies this repository set aside because their
    // file could not be read, oldest first, for the app to tell the user.
    const std::vector<QString>& keptAsideCopies() const { return m_keptAside; }
    // The store's files ("vanels.json") that are there but did not read when
    // last loaded or reloaded, and have not been written since.
    QStringList unreadableFiles() const;
    // The vanels or the boards did not read, so the ring lacks what they held.
    bool vanelsUnreadable() const;
    // Copies each unreadable file aside at once, rather than when it is next
    // replaced, so that the user can be told of it as soon as it is seen.
    void keepAsideUnreadableFiles();

    // Prompt packs: one board of the pack's own per followed pack.
    std::vector<PackSubscription> subscriptions() const;
    std::optional<PackSubscription> subscriptionToPack(const QString& packID) const;
    // Installs or updates the pack; the user's slots and shown state survive.
    Board apply(const Pack& pack, WriteFailure* failure = nullptr);
    WriteFailure unsubscribeFromPack(const QString& packID);
    WriteFailure recordPackCheck(const QString& packID, const std::optional<QString>& error);

    // The records that sync, tombstones included.
    std::vector<Board> everyBoard() const;
    std::vector<Vanel> everyOwnVanel() const;
    std::vector<Vanel> everyVanel() const { return m_vanels; }
    // Stores a received subscription as it is; a tombstone drops the pack here.
    WriteFailure apply(const SyncedSubscription& record);
    // Folds received synced choices into the settings, with their revision.
    WriteFailure apply(const SyncedSettings& record);

    // Backups: absent with `error` set when the bytes are refused or what they
    // hold could not be saved.
    QByteArray exportArchive() const;
    std::optional<ArchiveCounts> importArchive(const QByteArray& data, TransferError* error = nullptr);
    std::optional<ArchiveCounts> restore(const QByteArray& data, TransferError* error = nullptr);

    // Other tools' prompt lists, and the Markdown form of the store.
    QString exportMarkdown() const;
    ArchiveCounts importPrompts(const std::vector<PromptImport::Item>& items,
                                WriteFailure* failure = nullptr);
    ArchiveCounts importMarkdown(const QString& text, const QString& fileName,
                                 WriteFailure* failure = nullptr);

    // A value worked out from the boards and vanels alone, kept beside their
    // decodes under `name`: given back only while both files still have the
    // bytes this repository was made from and its boards and vanels are
    // still as made from them. Never without kept decodes, nor when they did
    // not come from the files as they are (a file that did not read, a
    // seeded store, a change made or taken in since).
    template <class T>
    std::shared_ptr<const T> workedOutFromRecords(const QString& name) const
    {
        return m_recordsSource ? m_decoded->workedOut<T>(m_store.directory() + u'#' + name, *m_recordsSource)
                               : nullptr;
    }
    template <class T>
    void keepWorkedOutFromRecords(const QString& name, std::shared_ptr<const T> value) const
    {
        if (m_recordsSource)
            m_decoded->keepWorkedOut(m_store.directory() + u'#' + name, *m_recordsSource, std::move(value));
    }
    // Whether what is worked out now would be kept.
    bool keepsWorkedOutFromRecords() const { return m_recordsSource.has_value(); }
    // The value last kept under `name`, from whatever files it was worked
    // out: only for a maker that checks each part of it against what it
    // works on now. Never without kept decodes.
    template <class T>
    std::shared_ptr<const T> lastWorkedOutFromRecords(const QString& name) const
    {
        return m_decoded ? m_decoded->lastWorkedOut<T>(m_store.directory() + u'#' + name) : nullptr;
    }

    // Duplicate vanels.
    std::vector<TwinSet> twinVanels() const;
    int removeExtraCopies(const std::vector<TwinSet>& sets, WriteFailure* failure = nullptr);

private:
    Board newBoard(const QString& name, const QString& icon) const;
    std::vector<PackSubscription>::iterator storedSubscription(const QString& packID);
    std::vector<PackSubscription>::iterator liveSubscription(const QString& packID);
    WriteFailure writeSubscriptions();
    WriteFailure dropPackBoard(const QUuid& boardID);
    Board packBoard(const Pack& pack, const std::optional<PackSubscription>& followed,
                    const QDateTime& at);
    void followPack(const Pack& pack, const std::optional<PackSubscription>& followed,
                    const QUuid& boardID, const QDateTime& at);
    // What one import has found out so far: the place of each group name, and
    // the slots of each board or group it fills.
    struct ImportPlaces {
        std::map<QString, std::pair<QUuid, std::optional<QUuid>>> byName;
        std::map<QUuid, FreeSlots> slotsByContainer;
        FreeSlots& freeSlots(const VanelRepository& repository, const QUuid& boardID,
                             const std::optional<QUuid>& groupID);
    };
    // The board, and the group when the item goes into one.
    std::pair<QUuid, std::optional<QUuid>> importPlace(const std::optional<QString>& group,
                                                       const Board& defaultBoard,
                                                       const QDateTime& at, ImportPlaces& known);
    std::pair<QUuid, std::optional<QUuid>> findOrMakePlace(const QString& group,
                                                           const Board& defaultBoard,
                                                           const QDateTime& at, ImportPlaces& known);

private:
    static void assertMainThread();

    QDateTime now() const;
    void changed() const;
    // The settings file as another program left it since this one last read
    // or wrote it; nothing when it is as seen, missing or unreadable.
    std::optional<Settings> settingsWrittenElsewhere();
    std::optional<Vanel> liveVanel(const QUuid& id) const;
    std::vector<Vanel> liveVanelsWhere(const std::function<bool(const Vanel&)>& keep) const;
    // The same records in the same order, pointing into memory until it next changes.
    std::vector<const Vanel*> liveVanelPointersWhere(const std::function<bool(const Vanel&)>& keep) const;
    // The vanels a board shows at its top level.
    static std::function<bool(const Vanel&)> shownOn(const QUuid& boardID);
    static std::function<bool(const Vanel&)> inGroup(const QUuid& groupID);
    void storeVanel(const Vanel& vanel);
    WriteFailure storeAndWrite(Vanel vanel, bool bumpingRevision, bool keptOnlyWhenWritten);
    WriteFailure storeAndWrite(Board board, bool bumpingRevision, bool keptOnlyWhenWritten);

    void load();
    void seedIfNeeded();
    void repairSlots();

    // The boards and vanels as they stand, to put back when a change of them
    // is refused for making a file too large.
    struct Lists {
        std::vector<Board> boards;
        std::vector<Vanel> vanels;
        UnsavedRecords unsavedBoards;
        UnsavedRecords unsavedVanels;
    };
    Lists lists() const;
    WriteFailure undoneIfTooLarge(Lists before, WriteFailure failure);
    WriteFailure undone(Lists before, WriteFailure failure);
    static void report(WriteFailure* to, const WriteFailure& failure);

    WriteFailure writeBoards();
    WriteFailure writeVanels();
    WriteFailure writeBoardsAndVanels();
    WriteFailure writeAppMappings();
    WriteFailure writeUsage();
    WriteFailure writeSettings();
    WriteFailure storeFallbackBoardIfUsed();
    void keepTokenInVault(const Account& account, SessionTokenVault::Saved tokenSaved);
    bool keepAside(const QString& name);

    const QByteArray* knownBytes(const QString& name) const;
    // `Loaded` is an optional or a shared pointer: empty when the file does
    // not decode.
    template <class Loaded>
    Loaded loadDecoded(const QString& name, const std::function<Loaded(const QByteArray&)>& decode);

    template <class T>
    std::optional<T> loadFile(const QString& name);
    // A list of records, shared with the program's kept decode where there is one.
    template <class R>
    std::optional<SharedRecords<R>> loadRecords(const QString& name);
    template <class T>
    bool makeWayFor(const QString& name);
    template <class T>
    WriteFailure writeFile(const QString& name, const T& value);
    template <class T>
    WriteFailure removeFile(const QString& name);
    // `Records`: a list of boards or the vanels' shared list.
    template <class Records>
    WriteFailure writeCollection(const QString& name, Records& records, UnsavedRecords& unsaved);
    template <class R>
    std::optional<std::vector<R>> takeInFromDisk(const QString& name, const std::vector<R>& records,
                                                 const UnsavedRecords& unsaved);

    JSONFileStore m_store;
    const Clock& m_clock;
    DecodedFiles* m_decoded;
    // The versions of the boards and vanels files (0 for one that is missing)
    // that memory's boards and vanels are exactly the decodes of.
    std::optional<DecodedFiles::Versions> m_recordsSource;
    std::vector<Board> m_boards;
    SharedRecords<Vanel> m_vanels;
    Settings m_settings;
    UsageStats m_usage;
    std::vector<PackSubscription> m_subscriptions;
    std::vector<AppMapping> m_appMappings;
    std::optional<Account> m_account;
    // The account file's record as read, usable or not; then the kept account.
    std::optional<Account> m_storedAccount;
    SyncLedger m_syncLedger;
    SyncLedger m_iCloudSyncLedger;
    std::optional<SharedUsage> m_sharedUsage;
    std::shared_ptr<SessionTokenVault> m_tokenVault;
    std::function<void()> m_onGlanceStoreChanged;

    LastSeenFiles m_seen;
    UnsavedRecords m_unsavedBoards;
    UnsavedRecords m_unsavedVanels;
    bool m_tookInOtherWrites = false;
    // The board made up while no live board exists: the same one until it is
    // stored, which happens before a vanel placed on it is written.
    mutable std::optional<Board> m_fallbackBoard;
    std::vector<QString> m_keptAside;
    // By file name: a fingerprint of the bytes that did not read.
    std::map<QString, size_t> m_unreadable;
    std::map<QString, size_t> m_copiedAside;
    // Held weakly by the vault's late answers, which may come after the repository is gone.
    std::shared_ptr<VanelRepository*> m_self = std::make_shared<VanelRepository*>(this);
};
