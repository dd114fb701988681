/*
 * Merges a downloaded pack into the vanels a user already has, and derives from versions and
 * errors whether an update is due and what the status line says. Entries and existing vanels are
 * matched by source id; content is taken from the pack, while identity and placement stay with the
 * matched vanel. The helpers build an edited vanel from one day before the merge, so that a value
 * kept by mistake differs from the expected one.
 */
#include "OrvalinCore/Models/Packs/PackMerge.h"
#include "OrvalinCore/Models/Packs/PackStatus.h"
#include "OrvalinCore/Support/IsoDate.h"

#include <QSet>

#include <limits>

#include <gtest/gtest.h>

namespace {

const QUuid packBoard = QUuid::fromString(QStringLiteral("2FA37340-4F2C-4F2C-B9CE-0F97732589DE"));
const QDateTime made = IsoDate::fromSecondsSinceEpoch(1767225600);
const QDateTime mergeNow = IsoDate::fromSecondsSinceEpoch(1767312000);

// The texts derive from the id, so a mix-up between entries shows: "a" gives the name "A", the
// icon "icon.a" and the template "Do a".
Pack::Entry entry(const char* id)
{
    const QString text = QString::fromLatin1(id);
    return {text, text.toUpper(), QStringLiteral("icon.") + text, QStringLiteral("Do ") + text};
}

Pack mergedPack(std::vector<Pack::Entry> entries)
{
    return {QStringLiteral("writing"), QStringLiteral("Writing"), QString(), QStringLiteral("pencil"), 2, mergeNow,
            std::move(entries)};
}

// A pack vanel the user has had for a while, with everything a merge resets set.
Vanel installed(const char* source, qint64 slot, bool enabled = true)
{
    Vanel vanel;
    vanel.id = QUuid::createUuid();
    // A random board, different from packBoard, shows that the merge moves a matched vanel to the
    // board it is given.
    vanel.boardID = QUuid::createUuid();
    vanel.name = QStringLiteral("Renamed");
    vanel.iconSystemName = QStringLiteral("star");
    vanel.actionType = ActionType::copyToClipboard;
    vanel.templateText = QStringLiteral("Edited");
    vanel.slot = slot;
    vanel.isEnabled = enabled;
    vanel.createdAt = made;
    vanel.updatedAt = made;
    vanel.revision = 6;
    vanel.sourceID = QString::fromLatin1(source);
    vanel.groupID = QUuid::createUuid();
    vanel.pressesReturn = true;
    vanel.typesInsteadOfPaste = true;
    vanel.linkedDocument = LinkedDocument{QStringLiteral("/tmp/a.md"), std::nullopt};
    return vanel;
}

// Holds what must be true of new and matched vanels alike. Id, slot, visibility, creation time and
// revision depend on the match, so callers check those themselves.
void expectFromEntry(const Vanel& vanel, const Pack::Entry& from)
{
    EXPECT_EQ(vanel.boardID, packBoard);
    EXPECT_EQ(vanel.name, from.name);
    EXPECT_EQ(vanel.iconSystemName, from.iconSystemName);
    EXPECT_EQ(vanel.templateText, from.templateText);
    EXPECT_EQ(vanel.actionType, ActionType(ActionType::insertTemplate));
    EXPECT_EQ(vanel.sourceID, from.id);
    EXPECT_EQ(vanel.updatedAt, mergeNow);
    EXPECT_FALSE(vanel.deletedAt || vanel.groupID || vanel.linkedDocument || vanel.pressesReturn
                 || vanel.typesInsteadOfPaste);
}

// With nothing to match, the position in the pack becomes the slot, the revision starts at 1 and
// both timestamps are the merge time.
TEST(PackMergeTest, NewEntriesBecomeFreshVanels)
{
    const Pack p = mergedPack({entry("a"), entry("b"), entry("c")});
    const auto vanels = PackMerge::vanels(p, packBoard, {}, mergeNow);
    ASSERT_EQ(vanels.size(), 3u);
    QSet<QUuid> ids;
    for (size_t i = 0; i < vanels.size(); ++i) {
        SCOPED_TRACE(i);
        expectFromEntry(vanels[i], p.entries[i]);
        EXPECT_EQ(vanels[i].slot, static_cast<qint64>(i));
        EXPECT_EQ(vanels[i].revision, 1);
        EXPECT_TRUE(vanels[i].isEnabled);
        EXPECT_EQ(vanels[i].createdAt, mergeNow);
        EXPECT_FALSE(vanels[i].id.isNull());
        ids.insert(vanels[i].id);
    }
    EXPECT_EQ(ids.size(), 3);
    // The result holds vanels for the pack's entries and nothing else, so an existing vanel whose
    // entry is gone is simply absent from it.
    EXPECT_TRUE(PackMerge::vanels(mergedPack({}), packBoard, {installed("a", 0)}, mergeNow).empty());
}

// The result follows the order of the entries, not of the existing vanels. Five go in and three
// come out: the user's own vanel without a source, the one whose entry is gone and the second one
// from b are left out. A kept vanel's revision rises by one, from 6 to 7.
TEST(PackMergeTest, KeepsIdSlotVisibilityAndCreationOfMatchedVanels)
{
    const Vanel hidden = installed("b", 4, false);
    const Vanel laterTwin = installed("b", 9);
    const Vanel own = [] {
        Vanel vanel = installed("x", 2);
        vanel.sourceID.reset();
        return vanel;
    }();
    const Vanel removedEntry = installed("gone", 3);
    const Vanel sittingAtOne = installed("c", 1);
    const Pack p = mergedPack({entry("a"), entry("b"), entry("c")});

    const auto vanels = PackMerge::vanels(p, packBoard, {own, hidden, removedEntry, laterTwin, sittingAtOne}, mergeNow);
    ASSERT_EQ(vanels.size(), 3u);
    for (size_t i = 0; i < vanels.size(); ++i)
        expectFromEntry(vanels[i], p.entries[i]);

    // a: new, at its position, even though c's kept vanel sits at slot 1 too
    EXPECT_EQ(vanels[0].slot, 0);
    // b: the first vanel with that source is the one kept
    EXPECT_EQ(vanels[1].id, hidden.id);
    EXPECT_EQ(vanels[1].slot, 4);
    EXPECT_FALSE(vanels[1].isEnabled);
    EXPECT_EQ(vanels[1].createdAt, made);
    EXPECT_EQ(vanels[1].revision, 7);
    EXPECT_EQ(vanels[2].id, sittingAtOne.id);
    EXPECT_EQ(vanels[2].slot, 1);

    const Pack added = mergedPack({entry("c"), entry("new")});
    const auto withNew = PackMerge::vanels(added, packBoard, {sittingAtOne}, mergeNow);
    ASSERT_EQ(withNew.size(), 2u);
    EXPECT_EQ(withNew[0].slot, 1);
    // The new entry sits at index 1 and takes that slot although c already holds it. Slots in the
    // result can therefore collide and must not be used as unique keys.
    EXPECT_EQ(withNew[1].slot, 1);
}

// Adding one to the largest qint64 would be signed overflow, which is undefined in C++, so the
// revision stays at its maximum.
TEST(PackMergeTest, TheLargestRevisionStaysWhereItIs)
{
    Vanel top = installed("a", 0);
    top.revision = std::numeric_limits<qint64>::max();
    const auto vanels = PackMerge::vanels(mergedPack({entry("a")}), packBoard, {top}, mergeNow);
    ASSERT_EQ(vanels.size(), 1u);
    EXPECT_EQ(vanels[0].id, top.id);
    EXPECT_EQ(vanels[0].revision, std::numeric_limits<qint64>::max());
}

// The first entry with an id wins, so the name is "A" and not "Second A". The run with an
// installed vanel matters because two results matched to it would otherwise share its id.
TEST(PackMergeTest, ARepeatedEntryIdGivesOneVanel)
{
    Pack::Entry repeat = entry("a");
    repeat.name = QStringLiteral("Second A");
    const Pack p = mergedPack({entry("a"), entry("b"), repeat});
    for (const std::vector<Vanel>& existing : {std::vector<Vanel>{}, std::vector<Vanel>{installed("a", 5)}}) {
        const auto vanels = PackMerge::vanels(p, packBoard, existing, mergeNow);
        ASSERT_EQ(vanels.size(), 2u);
        EXPECT_EQ(vanels[0].name, u"A");
        EXPECT_EQ(vanels[1].sourceID, u"b");
        EXPECT_NE(vanels[0].id, vanels[1].id);
    }
}

// An installed version above the offered one, 4 against 3, does not count as needing an update, so
// a pack is not taken back to an older version.
TEST(PackMergeTest, UpdateNeededOnlyForAnOlderInstalledVersion)
{
    PackSummary summary{QStringLiteral("writing"), QStringLiteral("Writing"), QString(), QString(), 3, 2, mergeNow};
    PackSubscription subscription{QStringLiteral("writing"), packBoard, 3};
    EXPECT_FALSE(PackMerge::needsUpdate(subscription, summary));
    subscription.installedVersion = 2;
    EXPECT_TRUE(PackMerge::needsUpdate(subscription, summary));
    subscription.installedVersion = 4;
    EXPECT_FALSE(PackMerge::needsUpdate(subscription, summary));
}

// An error hides whether the installed version is older or current, and without a subscription
// there is no line at all. The %1 inside an error must come out unchanged, which a further
// QString::arg pass over the finished text would break.
TEST(PackStatusTest, StatusLinePutsAFailedCheckFirst)
{
    const PackSummary summary{
        QStringLiteral("writing"), QStringLiteral("Writing"), QString(), QString(), 2, 2, mergeNow};
    struct Case {
        const char* what;
        std::optional<qint64> installed;
        std::optional<QString> error;
        std::optional<QString> line;
    };
    const Case cases[] = {
        {"not installed", std::nullopt, std::nullopt, std::nullopt},
        {"older", 1, std::nullopt, QStringLiteral("An update is ready.")},
        {"current", 2, std::nullopt, QStringLiteral("Up to date.")},
        {"failed, current", 2, QStringLiteral("Offline %1."),
         QStringLiteral("We could not get the latest update. Offline %1.")},
        {"failed, older", 1, QStringLiteral("Timed out."),
         QStringLiteral("We could not get the latest update. Timed out.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PackStatus status{summary, std::nullopt};
        if (c.installed) {
            status.subscription = PackSubscription{QStringLiteral("writing"), packBoard, *c.installed};
            status.subscription->lastError = c.error;
        }
        EXPECT_EQ(status.id(), u"writing");
        EXPECT_EQ(status.isInstalled(), c.installed.has_value());
        EXPECT_EQ(status.status(), c.line);
    }
}

} // namespace
