/*
 * Checks how SyncEngine turns records into envelopes and back with the box it is given, and how
 * SyncCursor decides where the next pull starts. A record is encoded with whole-second dates,
 * tagged with a version of its content and sealed, and open() reverses this for the type asked
 * for. The engine tests stay with these local steps, while the cursor tests work on plain numbers.
 */
#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Support/IsoDate.h"
#include "OrvalinCore/Sync/OpenBox.h"
#include "OrvalinCore/Sync/SyncBox.h"
#include "OrvalinCore/Sync/SyncCursor.h"
#include "OrvalinCore/Sync/SyncEngine.h"
#include "tests/Support/FakeSyncTransport.h"
#include "tests/Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// The engine needs a transport to be built, but the helper keeps no hold on the fake one, so a
// test cannot give it answers or inspect its calls.
SyncEngine engineWith(std::shared_ptr<const SyncSealing> box)
{
    return SyncEngine(std::make_shared<FakeSyncTransport>(), std::move(box));
}

std::shared_ptr<const SyncSealing> syncBox()
{
    return std::make_shared<SyncBox>(*RecoveryCode::fromText(QStringLiteral("0123456789ABCDEFGHJKMNPQRS")));
}

// Each call has to give an equal board, since the version tests compare envelopes made from
// separate calls.
Board engineBoard()
{
    Board made = DefaultVanels::makeBoard();
    made.revision = 4;
    return made;
}

TEST(SyncEngineTest, ATombstoneTravelsSealedWithItsVersion)
{
    const SyncEngine engine = engineWith(syncBox());
    Board deleted = engineBoard();
    deleted.deletedAt = deleted.updatedAt.addSecs(60);
    const auto envelope = engine.envelope(deleted, QStringLiteral("board"));
    ASSERT_TRUE(envelope.ok());
    // The deletion shows on the envelope itself, without opening the box, and the sealed board
    // still carries its full content and deletedAt.
    EXPECT_TRUE(envelope.value().isDeleted);
    EXPECT_EQ(envelope.value().kind, u"board");
    EXPECT_EQ(envelope.value().revision, 4);
    EXPECT_EQ(envelope.value().version, engine.version(deleted));
    EXPECT_EQ(engine.open<Board>(envelope.value()).value(), deleted);
}

TEST(SyncEngineTest, VersionsFollowTheContentWhileSealedTextsFollowTheBox)
{
    const SyncEngine sealing = engineWith(syncBox());
    const auto first = sealing.envelope(engineBoard(), QStringLiteral("board")).value();
    const auto second = sealing.envelope(engineBoard(), QStringLiteral("board")).value();
    EXPECT_EQ(first.version, second.version);
    // SyncBox uses a new nonce each time, so a changed sealed text does not mean changed content.
    // Compare versions for that.
    EXPECT_NE(first.sealed, second.sealed);

    const SyncEngine open = engineWith(std::make_shared<OpenBox>());
    // OpenBox has no nonce, so whole envelopes of equal boards are equal, sealed text included.
    EXPECT_EQ(open.envelope(engineBoard(), QStringLiteral("board")).value(),
              open.envelope(engineBoard(), QStringLiteral("board")).value());
    EXPECT_NE(open.version(engineBoard()), sealing.version(engineBoard()));
}

TEST(SyncEngineTest, AnotherKindsRecordOpensAsNothing)
{
    const SyncEngine engine = engineWith(syncBox());
    const auto envelope = engine.envelope(engineBoard(), QStringLiteral("board")).value();
    // The key is right and the box opens, but the content does not read as a Vanel. That is a
    // success holding no value, so callers must check the value as well as ok(). A wrong code,
    // below, is a real error.
    const auto asVanel = engine.open<Vanel>(envelope);
    ASSERT_TRUE(asVanel.ok());
    EXPECT_EQ(asVanel.value(), std::nullopt);

    const SyncEngine otherCode = engineWith(
        std::make_shared<SyncBox>(*RecoveryCode::fromText(QStringLiteral("ZYXWVTSRQPNMKJHGFEDCBA9876"))));
    EXPECT_EQ(otherCode.open<Board>(envelope).error(), SyncSealingError::wrongKey);
}

TEST(SyncEngineTest, DatesTravelInWholeSeconds)
{
    const SyncEngine engine = engineWith(std::make_shared<OpenBox>());
    Board precise = engineBoard();
    precise.updatedAt = IsoDate::fromSecondsSinceEpoch(1767225600).addMSecs(750);
    const auto envelope = engine.envelope(precise, QStringLiteral("board")).value();
    const auto opened = engine.open<Board>(envelope).value();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->updatedAt, IsoDate::fromSecondsSinceEpoch(1767225600));
    Board whole = precise;
    whole.updatedAt = IsoDate::fromSecondsSinceEpoch(1767225600);
    // The version follows the encoded form, where the 750 milliseconds are gone, so a fraction of
    // a second does not make a record look changed.
    EXPECT_EQ(engine.version(whole), engine.version(precise));
}

TEST(SyncCursorTest, MovesOnOnlyOverPushesThatFollowOnExactly)
{
    struct Case {
        const char* name;
        qint64 pulled;
        std::vector<SyncPushReceipt> pushes;
        bool holding;
        qint64 from;
        qint64 expected;
    };
    // A receipt holds the number of records written and the cursor after the push. A push is
    // followed only if that cursor equals the current one plus the count: from 10, {2, 12} leads
    // to 12 and {3, 15} on to 15. With {2, 13} something else was written in between, so the
    // cursor stays at 10 and the next pull can fetch it. Holding returns the starting point, 4,
    // whatever was pushed.
    const Case cases[] = {
        {"no pushes", 10, {}, false, 4, 10},
        {"no pushes, holding", 10, {}, true, 4, 4},
        {"holding wins over pushes", 10, {{2, 12}}, true, 4, 4},
        {"a chain", 10, {{2, 12}, {3, 15}}, false, 4, 15},
        {"another device wrote first", 10, {{2, 13}}, false, 4, 10},
        {"the chain breaks", 10, {{2, 12}, {1, 20}}, false, 4, 12},
        {"an empty push keeps the chain", 10, {{0, 10}, {2, 12}}, false, 4, 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SyncCursor::after(c.pulled, c.pushes, c.holding, c.from), c.expected) << c.name;
}

} // namespace
