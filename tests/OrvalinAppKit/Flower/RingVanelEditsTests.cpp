/*
 * Exercises three edits to a vanel on the ring: duplicating it, hiding it and dropping it on
 * another's place. Each test fills a store, applies the edit and compares the outcome with what
 * the store returns and, where nothing may change, with the vanels on disk. Clipboard vanels are
 * made outside the store, and the edits must refuse them. A refusal comes back as false or as an
 * empty optional.
 */
#include "OrvalinAppKit/Flower/RingVanelEdits.h"
#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "tests/OrvalinCore/Repository/StoreFixtures.h"
#include "tests/Support/BracketTranslator.h"

#include <gtest/gtest.h>

using namespace StoreFixtures;

namespace {

const QUuid editedHome = idOf("home");
const QUuid away = idOf("away");

Vanel summarize()
{
    // Fills the fields a copy could lose, such as the linked document, so the comparison of whole
    // vanels covers them.
    Vanel v = vanel("Summarize", editedHome, 3);
    v.templateText = QStringLiteral("Summarize this:\n{{selection}}");
    v.pressesReturn = true;
    v.typesInsteadOfPaste = false;
    v.linkedDocument = LinkedDocument{QStringLiteral("/tmp/notes.txt"), QByteArray("mark")};
    return v;
}

TEST(RingVanelEditsTest, ADuplicateTakesTheFirstFreeSlotAndStartsAtRevisionOne)
{
    // Slots 0 to 4 are taken: the hidden vanel at 2 and the group member at 4 still count. The
    // deleted vanel gives up slot 5, so the copy lands there, before f at 6.
    StoredRepository s({board("home", 0, true)},
                       {vanel("a", editedHome, 0), vanel("b", editedHome, 1),
                        vanel("hidden", editedHome, 2, {.isEnabled = false}), summarize(),
                        vanel("member", editedHome, 4, {.groupID = idOf("g")}), vanel("f", editedHome, 6),
                        vanel("gone", editedHome, 5, {.deleted = true})});
    // Moves the clock on, so the copy's times can be told from times set when the store was
    // filled.
    s.clock.advance(3600);
    const Vanel original = *s->vanel(idOf("Summarize"));
    const std::optional<Vanel> copy = RingVanelEdits(*s.repository, s.clock).duplicate(original);
    ASSERT_TRUE(copy);
    EXPECT_EQ(s->vanel(copy->id), copy);
    EXPECT_NE(copy->id, original.id);
    EXPECT_EQ(copy->name, QStringLiteral("Summarize copy"));
    EXPECT_EQ(copy->slot, 5);
    EXPECT_EQ(copy->revision, 1);
    EXPECT_EQ(copy->sourceID, std::nullopt);
    EXPECT_EQ(copy->createdAt, s.clock.now());
    EXPECT_EQ(copy->updatedAt, s.clock.now());
    // Everything else is the original's.
    Vanel same = *copy;
    // Puts back the six fields in which a copy may differ, so one comparison covers the rest. The
    // source is not among them, as this original has none.
    same.id = original.id;
    same.name = original.name;
    same.slot = original.slot;
    same.revision = original.revision;
    same.createdAt = original.createdAt;
    same.updatedAt = original.updatedAt;
    EXPECT_EQ(same, original);
    EXPECT_EQ(*s->vanel(original.id), original);
}

TEST(RingVanelEditsTest, ADuplicateKeepsTheTextsTheUserSaw)
{
    // Stays installed for the whole test. It puts translated text in brackets, which shows whether
    // a text went through translation.
    const InstalledBracketTranslator translator;
    const Vanel starter = DefaultVanels::make(DefaultVanels::boardID).front();
    Vanel edited = starter;
    edited.name = QStringLiteral("My rewrite");
    Vanel packVanel = vanel("Pack prompt", DefaultVanels::boardID, 9);
    packVanel.sourceID = QStringLiteral("writers/tone");
    packVanel.templateText = QStringLiteral("Soften the tone");
    struct Case {
        const char* what;
        Vanel original;
        QString name;
        QString templateText;
    };
    // A copy stores the text as it was displayed, translated for an untouched starter or a pack
    // vanel. Changing just the starter's name is enough to have its template copied without
    // brackets too. The word "copy" is added after translation and so stands outside the brackets.
    const Case cases[] = {
        {"untouched starter", starter, BracketTranslator::bracketed(starter.name) + QStringLiteral(" copy"),
         BracketTranslator::bracketed(starter.templateText)},
        {"edited starter", edited, QStringLiteral("My rewrite copy"), starter.templateText},
        {"pack vanel", packVanel, QStringLiteral("[Pack prompt] copy"), QStringLiteral("[Soften the tone]")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoredRepository s({DefaultVanels::makeBoard()}, {c.original});
        const std::optional<Vanel> copy = RingVanelEdits(*s.repository, s.clock).duplicate(c.original);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->name, c.name);
        EXPECT_EQ(copy->templateText, c.templateText);
        // The copy is the user's own, shown as stored.
        EXPECT_EQ(StarterText::name(*copy), c.name);
    }
}

TEST(RingVanelEditsTest, TheClipboardVanelsAreNeitherDuplicatedNorHidden)
{
    StoredRepository s({board("home", 0, true)}, {vanel("a", editedHome, 0)});
    RingVanelEdits edits(*s.repository, s.clock);
    const Vanel opener = Vanel::clipboardOpener(editedHome, 1, s.clock);
    const Vanel entry = Vanel::clipboardEntry(QStringLiteral("copied"), editedHome, 0, s.clock);
    // Serves three checks: the vanels in the store, the vanels on disk and the revision before the
    // successful hide.
    const std::vector<Vanel> before = s->allVanelsIn(editedHome);

    EXPECT_FALSE(edits.duplicate(opener));
    EXPECT_FALSE(edits.hide(opener));
    EXPECT_FALSE(edits.hide(entry));
    EXPECT_EQ(s->allVanelsIn(editedHome), before);
    EXPECT_EQ(vanelsOnDisk(s.t.store), before);

    // An ordinary vanel can be hidden in the same store, so the refusals above come from the kind
    // of vanel. It stays stored, disabled and one revision higher.
    EXPECT_TRUE(edits.hide(*s->vanel(idOf("a"))));
    EXPECT_FALSE(s->vanel(idOf("a"))->isEnabled);
    EXPECT_EQ(s->vanel(idOf("a"))->revision, before.front().revision + 1);
    EXPECT_FALSE(vanelsOnDisk(s.t.store).front().isEnabled);
}

// The ring mixes boards and its slots have gaps, so a position's number is
// not the slot of the vanel shown there.
TEST(RingVanelEditsTest, ADroppedVanelTakesTheStoredSlotOfTheVanelShownThere)
{
    struct Case {
        const char* what;
        const char* dragged;
        int position;
        bool written;
        std::vector<std::pair<const char*, qint64>> expectedSlots;
    };
    // Positions 0 to 4 show x, c, d, e and the clipboard vanel. A drop swaps two slots and shifts
    // nothing between them: c dropped on e takes 9, e takes 2 and d keeps 4. A drop is refused on
    // the vanel itself, on another board's, on the clipboard vanel and at the positions 5 and -1
    // outside the list.
    const Case cases[] = {
        {"onto its neighbour", "c", 2, true, {{"c", 4}, {"d", 2}, {"e", 9}}},
        {"onto the last", "c", 3, true, {{"c", 9}, {"d", 4}, {"e", 2}}},
        {"onto itself", "d", 2, false, {{"c", 2}, {"d", 4}}},
        {"onto another board's", "c", 0, false, {{"c", 2}, {"x", 0}}},
        {"onto the clipboard vanel", "c", 4, false, {{"c", 2}}},
        {"beyond the ring", "c", 5, false, {{"c", 2}}},
        {"off the rings", "c", -1, false, {{"c", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoredRepository s(
            {board("away", 0, true), board("home", 1)},
            {vanel("x", away, 0), vanel("c", editedHome, 2), vanel("d", editedHome, 4), vanel("e", editedHome, 9)});
        // The opener carries slot 4, which is also d's stored slot, so a target has to be found by
        // its position in this list and not by its slot.
        std::vector<Vanel> shown{*s->vanel(idOf("x")), *s->vanel(idOf("c")), *s->vanel(idOf("d")),
                                 *s->vanel(idOf("e")), Vanel::clipboardOpener(editedHome, 4, s.clock)};
        const std::vector<Vanel> before = vanelsOnDisk(s.t.store);
        EXPECT_EQ(RingVanelEdits(*s.repository, s.clock).drop(idOf(c.dragged), shown, c.position), c.written);
        for (const auto& [name, slot] : c.expectedSlots)
            EXPECT_EQ(s->vanel(idOf(name))->slot, slot) << name;
        // A refused drop must leave all vanels on disk as they were, beyond the slots listed in
        // the case.
        if (!c.written) {
            EXPECT_EQ(vanelsOnDisk(s.t.store), before);
        }
    }
}

} // namespace
