/*
 * Checks the order in which vanels are listed and two lists that depend on it or on stored ids.
 * The outline tests reduce rows to name and depth; the recent list tests first add ids and then
 * turn stored ids back into vanels; the voice prompt tests filter the outline and fill in a
 * template with no selection. Vanels come from the store fixtures, where the id made from a name
 * matches the vanel built with that name, and this is how members and recent ids find their vanel.
 */
#include "OrvalinCore/Models/Vanels/RecentVanels.h"
#include "OrvalinCore/Models/Vanels/VanelOutline.h"
#include "OrvalinCore/Models/Vanels/VoicePrompts.h"
#include "tests/OrvalinCore/Repository/StoreFixtures.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace StoreFixtures;

namespace {

const QUuid outlineHome = idOf("home");

// Reduces each row to its name and depth, so a whole outline can be compared with a short literal
// list.
std::vector<std::pair<QString, int>> outline(const std::vector<Vanel>& vanels)
{
    std::vector<std::pair<QString, int>> rows;
    for (const VanelOutline::Row& row : VanelOutline::rows(vanels))
        rows.emplace_back(row.vanel.name, row.depth);
    return rows;
}

// Replaces the id the fixture derived from the name, which the tie between equal slots needs:
// there the order must come from a known id text.
Vanel withID(Vanel v, const char* uuid)
{
    v.id = QUuid(QString::fromUtf8(uuid));
    return v;
}

TEST(VanelOutlineTest, OrderAndDepth)
{
    using Rows = std::vector<std::pair<QString, int>>;
    const QUuid g = idOf("group");
    // "inner" is a member of "group" and a group itself. "deep" names it as its group and is
    // missing from the expected rows, so nothing is listed below depth 1.
    const QUuid inner = idOf("inner");
    struct Case {
        const char* what;
        std::vector<Vanel> vanels;
        Rows rows;
    };
    // Slots only order vanels at the same level. In "members follow their group" the top level is
    // early 2, group 3, late 5; m1 (0) and m2 (1) then go in right after their group although
    // their slots are lower than early's, and the deleted "gone" is dropped. With equal slots, the
    // id starting with A comes before the one starting with B, whatever the input order.
    const Case cases[] = {
        {"empty", {}, {}},
        {"only deleted", {vanel("x", outlineHome, 0, {.deleted = true})}, {}},
        {"equal slots by id text",
         {withID(vanel("second", outlineHome, 1), "{B0000000-0000-0000-0000-000000000000}"),
          withID(vanel("first", outlineHome, 1), "{A0000000-0000-0000-0000-000000000000}")},
         {{u"first"_qs, 0}, {u"second"_qs, 0}}},
        {"members follow their group",
         {vanel("late", outlineHome, 5), vanel("group", outlineHome, 3, {.isGroup = true}),
          vanel("m2", outlineHome, 1, {.groupID = g}), vanel("m1", outlineHome, 0, {.groupID = g}),
          vanel("gone", outlineHome, 2, {.groupID = g, .deleted = true}), vanel("early", outlineHome, 2)},
         {{u"early"_qs, 0}, {u"group"_qs, 0}, {u"m1"_qs, 1}, {u"m2"_qs, 1}, {u"late"_qs, 0}}},
        {"members of a deleted group come to the top",
         {vanel("group", outlineHome, 0, {.deleted = true, .isGroup = true}),
          vanel("orphan", outlineHome, 4, {.groupID = g}), vanel("top", outlineHome, 2)},
         {{u"top"_qs, 0}, {u"orphan"_qs, 0}}},
        {"a group in a group does not open",
         {vanel("group", outlineHome, 0, {.isGroup = true}),
          vanel("inner", outlineHome, 0, {.groupID = g, .isGroup = true}),
          vanel("deep", outlineHome, 0, {.groupID = inner})},
         {{u"group"_qs, 0}, {u"inner"_qs, 1}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(outline(c.vanels), c.rows) << c.what;
}

TEST(RecentVanelsTest, AddingKeepsFiveNewestFirst)
{
    std::vector<QUuid> ids;
    for (const char* n : {"A", "B", "C", "D", "E", "F", "G", "H"})
        ids.push_back(idOf(n));
    // Turns positions in ids into a list of ids, so the cases below read as plain number
    // sequences.
    const auto of = [&](std::initializer_list<int> at) {
        std::vector<QUuid> out;
        for (int i : at)
            out.push_back(ids[i]);
        return out;
    };
    struct Case {
        const char* what;
        QUuid id;
        std::vector<QUuid> list;
        std::vector<QUuid> expected;
    };
    // Adding 2 to 0, 1, 2, 3 takes it out of its old place first, so the list stays four long.
    // Adding 5 to five entries pushes out the last one, 4. A stored list of eight entries is cut
    // to five in the same call, not just shortened by one.
    const Case cases[] = {
        {"moves to the front", ids[2], of({0, 1, 2, 3}), of({2, 0, 1, 3})},
        {"oldest falls out", ids[5], of({0, 1, 2, 3, 4}), of({5, 0, 1, 2, 3})},
        {"a long stored list is cut", ids[7], of({0, 1, 2, 3, 4, 5, 6, 6}), of({7, 0, 1, 2, 3})},
        {"empty", ids[0], {}, of({0})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecentVanels::adding(c.id, c.list), c.expected) << c.what;
}

TEST(RecentVanelsTest, ShownSkipsWhatCannotBeShown)
{
    // Only A can be shown: B is deleted, C is disabled, and the id of Z below matches no vanel in
    // the list.
    const std::vector<Vanel> vanels{vanel("A", outlineHome, 0), vanel("B", outlineHome, 1, {.deleted = true}),
                                    vanel("C", outlineHome, 2, {.isEnabled = false})};
    EXPECT_EQ(namesOf(RecentVanels::shown({idOf("A"), idOf("B"), idOf("C"), idOf("Z")}, vanels)),
              names({"A"}));
    // Repeated ids are not merged here; an id stored twice gives its vanel twice.
    EXPECT_EQ(namesOf(RecentVanels::shown({idOf("A"), idOf("A")}, vanels)), names({"A", "A"}));
    EXPECT_TRUE(RecentVanels::shown({}, vanels).empty());
}

TEST(VoicePromptsTest, OffersTextVanelsInOutlineOrder)
{
    const QUuid g = idOf("group");
    Vanel link = vanel("link", outlineHome, 3);
    link.actionType = ActionType::openURL;
    Vanel strange = vanel("strange", outlineHome, 4);
    // An action with no known meaning keeps the vanel out of the offered list, just as the URL
    // action does for "link".
    strange.actionType = ActionType::fromRawValue(QStringLiteral("teleport"));
    Vanel copying = vanel("m2", outlineHome, 1, {.groupID = g});
    copying.actionType = ActionType::copyToClipboard;
    const std::vector<Vanel> vanels{link,
                                    strange,
                                    vanel("group", outlineHome, 1, {.isGroup = true}),
                                    copying,
                                    vanel("m1", outlineHome, 0, {.groupID = g}),
                                    vanel("prompt", outlineHome, 0),
                                    vanel("hidden", outlineHome, 5, {.isEnabled = false}),
                                    vanel("deleted", outlineHome, 6, {.deleted = true})};
    // "prompt" has slot 0 and the group slot 1, so the group's members come second, m1 before m2.
    // The group itself is not offered, and "copying" shows that copying to the clipboard counts as
    // a text action.
    EXPECT_EQ(namesOf(VoicePrompts::ordered(vanels)), names({"prompt", "m1", "m2"}));
    EXPECT_TRUE(VoicePrompts::reachable(QUuid::createUuid(), {}));
}

TEST(VoicePromptsTest, TextIsFilledWithoutASelection)
{
    // A fixed locale and time zone keep the written date the same on each machine that runs the
    // test.
    const TemplateEngine engine(QLocale(QLocale::English, QLocale::UnitedStates), QTimeZone::utc());
    struct Case {
        const char* templateText;
        const char* text;
    };
    // With no selection the placeholder becomes empty text and the space before it stays. A
    // placeholder that is never closed is left as written.
    const Case cases[] = {
        {"Summarise: {{selection}}", "Summarise: "},
        {"Broken {{selection", "Broken {{selection"},
        {"On {{date}}", "On January 1, 2026"},
    };
    for (const Case& c : cases) {
        Vanel v = vanel("mine", outlineHome, 0);
        v.templateText = QString::fromUtf8(c.templateText);
        EXPECT_EQ(VoicePrompts::text(v, DefaultVanels::seededAt, engine), QString::fromUtf8(c.text))
            << c.templateText;
    }
    const Vanel starter = DefaultVanels::make(outlineHome).front();
    // The result must equal a direct render with an empty first value and the two optional ones
    // absent, so a voice prompt adds nothing of its own to the template.
    EXPECT_EQ(VoicePrompts::text(starter, DefaultVanels::seededAt, engine),
              engine.render(starter.templateText, {QString(), std::nullopt, std::nullopt,
                                                    DefaultVanels::seededAt}).text);
}

} // namespace
