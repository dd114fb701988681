#include "OrvalinCore/Sync/OpenBox.h"
#include "OrvalinServices/Sync/KeyValueSyncTransport.h"
#include "Platform/FolderKeyValueStore.h"
#include "tests/OrvalinServices/Sync/FolderCarrier.h"
#include "tests/OrvalinServices/Sync/SyncComputer.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryFolder.h"

#include <QSet>

#include <gtest/gtest.h>

#include <cctype>
#include <memory>

namespace {

// Computers that each keep their own copy of the sync folder, which the
// user's file-sync tool carries between them when the test says.
class FolderCarryTest : public ::testing::Test {
public:
    TemporaryFolder folderA;
    TemporaryFolder folderB;
    std::shared_ptr<FolderKeyValueStore> storeA = std::make_shared<FolderKeyValueStore>(folderA.path());
    std::shared_ptr<FolderKeyValueStore> storeB = std::make_shared<FolderKeyValueStore>(folderB.path());
    SyncComputer a{storeA};
    SyncComputer b{storeB};
    FolderCarrier carrier{{folderA.path(), folderB.path()}};

    void SetUp() override
    {
        for (SyncComputer* computer : {&a, &b})
            ASSERT_EQ(computer->runner.path(), SyncPath::iCloud());
    }

    static QString recordFile(const QUuid& id)
    {
        return FolderKeyValueStore::fileName(KeyValueSyncTransport::recordKey(id));
    }
};

// Both computers write before the tool has carried the other's files (seconds
// on a network, days for a laptop that was away): whatever it carries first,
// and however late, each ends with the other's record.
TEST_F(FolderCarryTest, RecordsWrittenBeforeEachOtherWasCarriedAreNeverMissed)
{
    const struct {
        const char* what;
        std::function<void(FolderCarryTest&, const QUuid&, const QUuid&)> carry;
    } orders[] = {
        {"everything at once", [](FolderCarryTest& t, const QUuid&, const QUuid&) { t.carrier.carryEverything(); }},
        {"the counter first, the records a run later",
         [](FolderCarryTest& t, const QUuid& fromA, const QUuid& fromB) {
             const QString counter = FolderKeyValueStore::fileName(KeyValueSyncTransport::sequenceKey);
             t.carrier.carry(0, 1, counter);
             t.carrier.carry(1, 0, counter);
             t.a.sync();
             t.b.sync();
             t.carrier.carry(0, 1, recordFile(fromA));
             t.carrier.carry(1, 0, recordFile(fromB));
         }},
        {"one way, then after more writes the other way",
         [](FolderCarryTest& t, const QUuid& fromA, const QUuid& fromB) {
             t.carrier.carry(0, 1, recordFile(fromA));
             t.b.sync();
             t.b.write(u"Later on B"_qs, u"More from B"_qs);
             t.b.sync();
             t.carrier.carry(1, 0, recordFile(fromB));
         }},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.what);
        const Vanel fromA = a.write(u"From A"_qs, u"Written on A"_qs);
        const Vanel fromB = b.write(u"From B"_qs, u"Written on B"_qs);
        EXPECT_EQ(a.sync().status, u"Synced."_qs);
        EXPECT_EQ(b.sync().status, u"Synced."_qs);
        order.carry(*this, fromA.id, fromB.id);
        for (int round = 0; round < 2; ++round) {
            a.sync();
            b.sync();
        }
        EXPECT_EQ(a.templateOf(fromB.id), u"Written on B"_qs);
        EXPECT_EQ(b.templateOf(fromA.id), u"Written on A"_qs);
    }
}

// A folder written before records carried clocks (values of an envelope and
// its number, a bare counter, a ledger of versions and a cursor) keeps
// working, and what is written to it keeps the form earlier versions read.
TEST_F(FolderCarryTest, AnExistingFolderKeepsWorkingAndKeepsItsForm)
{
    Vanel old = a.write(u"Old"_qs, u"From before"_qs);
    old.revision = 4;
    const SyncEnvelope envelope = SyncEnvelope::seal(SyncRunner::vanelKind, old, OpenBox()).value();
    storeB->set("{\"envelope\":" + envelope.encoded() + ",\"seq\":41}", KeyValueSyncTransport::recordKey(old.id));
    storeB->set("41", KeyValueSyncTransport::sequenceKey);
    SyncLedger earlier;
    earlier.cursor = 41;
    b.repository.updateICloudSyncLedger(earlier);

    EXPECT_EQ(b.sync().status, u"Synced."_qs);
    EXPECT_EQ(b.templateOf(old.id), u"From before"_qs);

    b.write(u"Old"_qs, u"Changed since"_qs, old.id);
    const qint64 counted = storeB->data(KeyValueSyncTransport::sequenceKey).value().toLongLong();
    EXPECT_GT(counted, 41);
    b.sync();
    const auto value = JsonValue::parse(storeB->data(KeyValueSyncTransport::recordKey(old.id)).value());
    ASSERT_TRUE(value);
    EXPECT_EQ(value->member(u"seq")->toInteger(), counted + 1);
    const auto written = SyncEnvelope::decode(JsonWriter::write(*value->member(u"envelope")));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->id, old.id);
    EXPECT_EQ(written->revision, 5);
    EXPECT_EQ(storeB->data(KeyValueSyncTransport::sequenceKey), QByteArray::number(counted + 1));
}

// Each computer changes the same vanel before the tool carries either change:
// the tool keeps one file and sets the other aside where the app does not read.
// Neither change goes silently: the computer whose change lost asks.
TEST(FolderCarryApartTest, ChangesMadeApartStandAsAConflictWhicheverCopyTheToolKeeps)
{
    for (const std::size_t keeps : {0u, 1u}) {
        SCOPED_TRACE(keeps);
        TemporaryFolder folderA;
        TemporaryFolder folderB;
        SyncComputer a{std::make_shared<FolderKeyValueStore>(folderA.path())};
        SyncComputer b{std::make_shared<FolderKeyValueStore>(folderB.path())};
        FolderCarrier tool{{folderA.path(), folderB.path()}};
        tool.keepsCopyOf = keeps;
        const Vanel shared = a.write(u"Shared"_qs, u"Agreed words"_qs);
        a.sync();
        tool.carryEverything();
        b.sync();
        ASSERT_EQ(b.templateOf(shared.id), u"Agreed words"_qs);

        a.write(u"Shared"_qs, u"A's words"_qs, shared.id);
        b.write(u"Shared"_qs, u"B's words"_qs, shared.id);
        a.sync();
        b.sync();
        tool.carryEverything();
        ASSERT_GE(tool.conflictCopies(), 1);
        const auto onA = a.sync();
        const auto onB = b.sync();

        EXPECT_EQ(a.templateOf(shared.id), u"A's words"_qs);
        EXPECT_EQ(b.templateOf(shared.id), u"B's words"_qs);
        // The computer whose copy the tool did not keep is the one that asks.
        EXPECT_EQ(onA.conflicts.size(), keeps == 1 ? 1u : 0u);
        EXPECT_EQ(onB.conflicts.size(), keeps == 0 ? 1u : 0u);
        SyncComputer& asking = keeps == 0 ? b : a;
        ASSERT_FALSE(asking.runner.pending().empty());
        const auto sides = asking.runner.versions(asking.runner.pending().front());
        ASSERT_TRUE(sides);
        EXPECT_EQ(QSet<QString>({sides->first.body, sides->second.body}),
                  QSet<QString>({u"A's words"_qs, u"B's words"_qs}));
    }
}

// A copy from before (a folder put back from a backup, a tool that lost track)
// never rolls a vanel back: the computer that agreed the later change writes it
// again.
TEST_F(FolderCarryTest, AnOlderCopyPutBackRollsNothingBack)
{
    const Vanel vanel = a.write(u"Summary"_qs, u"First words"_qs);
    a.sync();
    const QByteArray before = folderA.read(recordFile(vanel.id));
    a.write(u"Summary"_qs, u"Later words"_qs, vanel.id);
    a.sync();
    folderA.write(recordFile(vanel.id), before);

    const auto outcome = a.sync();
    EXPECT_FALSE(outcome.changed);
    EXPECT_TRUE(outcome.conflicts.empty());
    EXPECT_EQ(a.templateOf(vanel.id), u"Later words"_qs);
    carrier.carryEverything();
    b.sync();
    EXPECT_EQ(b.templateOf(vanel.id), u"Later words"_qs);
}

// One bad file stops nothing: a record numbered at the very end of 64 bits
// whose sealed text is not Base64 is set aside, told once and counted after;
// the rest flows both ways.
TEST_F(FolderCarryTest, OneBadRecordIsSetAsideAndTheRestFlows)
{
    const Vanel damaged = a.write(u"Damaged"_qs, u"Will not read"_qs);
    a.sync();
    SyncEnvelope broken = SyncEnvelope::seal(SyncRunner::vanelKind, *a.repository.vanel(damaged.id), OpenBox()).value();
    broken.sealed = u"not base64!"_qs;
    storeB->set("{\"envelope\":" + broken.encoded() + ",\"seq\":9223372036854775807}",
                KeyValueSyncTransport::recordKey(damaged.id));

    const Vanel fine = a.write(u"Fine"_qs, u"Reads well"_qs);
    a.sync();
    carrier.carry(0, 1, recordFile(fine.id));
    const auto first = b.sync();
    // B never knew the record: it can only say where it came from.
    EXPECT_EQ(first.status,
              u"Synced. One synced record from another computer could not be read and was set aside."_qs);
    EXPECT_EQ(b.templateOf(fine.id), u"Reads well"_qs);
    EXPECT_FALSE(b.templateOf(damaged.id));

    const Vanel back = b.write(u"Back"_qs, u"From B"_qs);
    EXPECT_EQ(b.sync().status, u"Synced. One synced record is still set aside."_qs);
    carrier.carry(1, 0, recordFile(back.id));
    a.sync();
    EXPECT_EQ(a.templateOf(back.id), u"From B"_qs);
}

} // namespace

// An earlier version pulls by the folder's counter: numbering again from 1
// would hide every later write from it. At the counter's end this computer
// writes nothing and says so, every run, until the user chooses another folder.
TEST_F(FolderCarryTest, AFolderWhoseCounterIsAtItsEndStopsWithAMessage)
{
    storeB->set("9007199254740991", KeyValueSyncTransport::sequenceKey);
    const Vanel onB = b.write(u"On B"_qs, u"Not written anywhere"_qs);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(b.sync().status, KeyValueSyncTransport::counterAtItsEndMessage());
        EXPECT_FALSE(storeB->data(KeyValueSyncTransport::recordKey(onB.id)));
        EXPECT_EQ(storeB->data(KeyValueSyncTransport::sequenceKey), "9007199254740991");
        EXPECT_EQ(b.repository.iCloudSyncLedger().agreed.size(), 0);
    }
}

// A tool that writes files in place can be caught halfway: the record is set
// aside and named, then read once whole, and nothing stays aside for it.
TEST_F(FolderCarryTest, AFileCaughtHalfCarriedIsReadOnceWhole)
{
    const Vanel vanel = a.write(u"Long"_qs, u"Carried in two goes"_qs);
    a.sync();
    const QByteArray whole = folderA.read(recordFile(vanel.id));
    folderB.write(recordFile(vanel.id), whole.left(whole.size() / 2));

    const auto half = b.sync();
    EXPECT_EQ(half.status, u"Synced. One synced record from another computer could not be read and was set aside."_qs);
    EXPECT_FALSE(b.templateOf(vanel.id));

    folderB.write(recordFile(vanel.id), whole);
    EXPECT_EQ(b.sync().status, u"Synced."_qs);
    EXPECT_EQ(b.templateOf(vanel.id), u"Carried in two goes"_qs);
    EXPECT_TRUE(b.repository.iCloudSyncLedger().setAside.empty());
}

// A record file whose wrapper does not read (its number written as text, as
// another tool might) around an intact envelope is that record: it is taken,
// never written over by this computer, and never named as set aside.
TEST_F(FolderCarryTest, ARecordInADamagedWrapperIsTakenAndLeftAsItIs)
{
    const Vanel vanel = a.write(u"Carried"_qs, u"Its envelope reads"_qs);
    a.sync();
    QByteArray damaged = folderA.read(recordFile(vanel.id));
    const qsizetype seq = damaged.indexOf("\"seq\":");
    ASSERT_GE(seq, 0);
    const qsizetype digits = seq + 6;
    qsizetype end = digits;
    while (end < damaged.size() && std::isdigit(static_cast<unsigned char>(damaged[end])))
        ++end;
    damaged.insert(end, '"');
    damaged.insert(digits, '"');
    folderB.write(recordFile(vanel.id), damaged);

    for (int run = 0; run < 4; ++run) {
        SCOPED_TRACE(run);
        const auto outcome = b.sync();
        EXPECT_EQ(b.templateOf(vanel.id), u"Its envelope reads"_qs);
        EXPECT_FALSE(outcome.status->contains(u"set aside"_qs)) << outcome.status->toStdString();
        EXPECT_EQ(folderB.read(recordFile(vanel.id)), damaged) << "written over";
        EXPECT_TRUE(b.repository.iCloudSyncLedger().setAside.empty());
    }
}

// A file that holds another record than its name says is refused, and stays
// refused when it is tried again: it never stands in for that record.
TEST_F(FolderCarryTest, ARecordFiledUnderAnotherNameNeverStandsInForIt)
{
    const Vanel vanel = a.write(u"Summary"_qs, u"Agreed words"_qs);
    a.sync();
    carrier.carryEverything();
    b.sync();
    ASSERT_EQ(b.templateOf(vanel.id), u"Agreed words"_qs);

    Vanel forged = vanel;
    forged.templateText = u"Words nobody wrote"_qs;
    forged.revision = vanel.revision + 5;
    const SyncEnvelope envelope = SyncEnvelope::seal(SyncRunner::vanelKind, forged, OpenBox()).value();
    const QUuid elsewhere = QUuid::createUuid();
    storeB->set("{\"envelope\":" + envelope.encoded() + ",\"seq\":1}", KeyValueSyncTransport::recordKey(elsewhere));

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        b.sync();
        EXPECT_EQ(b.templateOf(vanel.id), u"Agreed words"_qs);
        const std::vector<SyncSetAside> aside = b.repository.iCloudSyncLedger().setAside;
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(aside[0].id, elsewhere);
    }
}
