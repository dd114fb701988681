/*
 * Checks which vanels are offered as prompts, under which slugs, how a name sought is matched to
 * one, and how the wording is shortened or filled. Most tests build vanels in memory and pass them
 * to items with a function that supplies group members; two go through a stored repository, where
 * boards and groups are looked up. What one walk decided may be reused by the next, so several
 * tests make calls in a set order and expect the answers of a fresh walk. The searches by slug,
 * first character or block of text are compared with simpler, complete ones.
 */
#include "OrvalinCore/MCP/PromptCatalogue.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Templating/TemplateEngine.h"

#include "tests/OrvalinCore/MCP/MCPTestServer.h"

#include <QHash>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The random id makes vanels of the same name distinct; a repeated id would be dropped from the
// catalogue.
Vanel catalogueVanel(const QString& name, ActionType action = ActionType::insertTemplate, bool enabled = true)
{
    Vanel v;
    v.id = QUuid::createUuid();
    v.name = name;
    v.actionType = action;
    v.isEnabled = enabled;
    v.templateText = QStringLiteral("Do it: {{selection}}");
    return v;
}

// Keeps the catalogue's order, so one comparison covers selection, order and suffixes.
std::vector<QString> slugsOf(const std::vector<PromptCatalogue::Item>& items)
{
    std::vector<QString> slugs;
    for (const auto& item : items)
        slugs.push_back(item.slug);
    return slugs;
}

PromptCatalogue::GroupMembers noGroups()
{
    return [](const QUuid&) { return std::vector<Vanel>{}; };
}

TEST(PromptCatalogueTest, PlainSlugs)
{
    // Letters, marks and numbers are kept in lower case, and each run of anything else between
    // them becomes one hyphen. In "  Café — crème! " the space, dash and space give a single
    // hyphen, while the outer ones give none. If nothing is left the slug is "prompt". The accent
    // written as a character of its own stays that way, and 𝟙 shows that whole code points are
    // judged, not UTF-16 units.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Tighten"), QStringLiteral("tighten")},
        {QStringLiteral("Explain like I'm 5"), QStringLiteral("explain-like-i-m-5")},
        {QStringLiteral("  Café — crème! "), QStringLiteral("café-crème")},
        {QStringLiteral("!!!"), QStringLiteral("prompt")},
        {QStringLiteral("🚀✨"), QStringLiteral("prompt")},
        {QString(), QStringLiteral("prompt")},
        {QStringLiteral("--a--b--"), QStringLiteral("a-b")},
        {QStringLiteral("Résumé ÜBER"), QStringLiteral("résumé-über")},
        {QStringLiteral("日本語 テキスト"), QStringLiteral("日本語-テキスト")},
        {QStringLiteral("Ωmega 𝟙2"), QStringLiteral("ωmega-𝟙2")},
        {QStringLiteral("e\u0301clair"), QStringLiteral("e\u0301clair")},
        {QStringLiteral("Fix🚀it"), QStringLiteral("fix-it")},
    };
    // Slugs are kept per name: asked again, in another order, each is still its own.
    for (const bool again : {false, true}) {
        // The second round runs backwards: with i at 0 it takes the last case. A slug kept for the
        // wrong name, such as that of the one asked before, would show there.
        for (qsizetype i = 0; i < std::ssize(cases); ++i) {
            const auto& [name, expected] = cases[again ? std::ssize(cases) - 1 - i : i];
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(PromptCatalogue::slug(name), expected);
        }
    }
}

// The first vanel to claim a slug gets it bare; later ones try -2, -3 and so on until one is free.
TEST(PromptCatalogueTest, CollidingSlugsGetSuffixesInCatalogueOrder)
{
    struct Case {
        std::vector<QString> names;
        std::vector<QString> slugs;
    };
    // In the second case "Tighten 2" already owns tighten-2 by its own name. The first "Tighten"
    // gets tighten, and the other finds both taken and becomes tighten-3.
    const Case cases[] = {
        {{QStringLiteral("Summarize"), QStringLiteral("summarize"), QStringLiteral("SUMMARIZE")},
         {QStringLiteral("summarize"), QStringLiteral("summarize-2"), QStringLiteral("summarize-3")}},
        {{QStringLiteral("Tighten 2"), QStringLiteral("Tighten"), QStringLiteral("Tighten")},
         {QStringLiteral("tighten-2"), QStringLiteral("tighten"), QStringLiteral("tighten-3")}},
        {{QStringLiteral("🙂"), QStringLiteral("Prompt"), QStringLiteral("???")},
         {QStringLiteral("prompt"), QStringLiteral("prompt-2"), QStringLiteral("prompt-3")}},
        {{QStringLiteral("Café"), QStringLiteral("CAFÉ!")}, {QStringLiteral("café"), QStringLiteral("café-2")}},
    };
    for (const Case& c : cases) {
        std::vector<Vanel> walked;
        for (const QString& name : c.names)
            walked.push_back(catalogueVanel(name));
        EXPECT_EQ(slugsOf(PromptCatalogue::items(walked, noGroups())), c.slugs);
    }
}

// A walk after another over mostly the same vanels (the very same name
// strings) decides as a fresh one does, from the first vanel that differs on.
TEST(PromptCatalogueTest, AWalkAfterAnotherDecidesAsAFreshOne)
{
    // Names as a decoded file has them, each with data of its own.
    const auto named = [](const char* name) { return catalogueVanel(QString::fromUtf8(name)); };
    // Unchanged, these give tighten, tighten-2, summarize and tighten-2-2. The last one's own
    // slug, tighten-2, went to the second vanel as a suffix, so it needs a suffix itself. A change
    // to an early vanel can therefore move later slugs: without the first, the second becomes
    // tighten and the last gets tighten-2 back.
    const std::vector<Vanel> before{named("Tighten"), named("Tighten"), named("Summarize"), named("Tighten 2")};
    struct Case {
        const char* what;
        std::function<void(std::vector<Vanel>&)> change;
        std::vector<QString> slugs;
    };
    // Several changes touch the first vanel, so that nothing from the earlier walk may be carried
    // over. A repeated id drops the later vanel, and an added "TIGHTEN" goes to tighten-3 as the
    // first two are taken. The same text in another string must change nothing.
    const Case cases[] = {
        {"unchanged", [](std::vector<Vanel>&) {},
         {QStringLiteral("tighten"), QStringLiteral("tighten-2"), QStringLiteral("summarize"),
          QStringLiteral("tighten-2-2")}},
        {"the first switched off", [](std::vector<Vanel>& v) { v[0].isEnabled = false; },
         {QStringLiteral("tighten"), QStringLiteral("summarize"), QStringLiteral("tighten-2")}},
        {"the first made a link", [](std::vector<Vanel>& v) { v[0].actionType = ActionType::openURL; },
         {QStringLiteral("tighten"), QStringLiteral("summarize"), QStringLiteral("tighten-2")}},
        {"the second renamed onto the third",
         [](std::vector<Vanel>& v) { v[1].name = QString::fromUtf8("Summarize"); },
         {QStringLiteral("tighten"), QStringLiteral("summarize"), QStringLiteral("summarize-2"),
          QStringLiteral("tighten-2")}},
        {"the last with the first one's id", [](std::vector<Vanel>& v) { v[3].id = v[0].id; },
         {QStringLiteral("tighten"), QStringLiteral("tighten-2"), QStringLiteral("summarize")}},
        {"the first removed", [](std::vector<Vanel>& v) { v.erase(v.begin()); },
         {QStringLiteral("tighten"), QStringLiteral("summarize"), QStringLiteral("tighten-2")}},
        {"one added", [&](std::vector<Vanel>& v) { v.push_back(named("TIGHTEN")); },
         {QStringLiteral("tighten"), QStringLiteral("tighten-2"), QStringLiteral("summarize"),
          QStringLiteral("tighten-2-2"), QStringLiteral("tighten-3")}},
        {"a name the same text in another string",
         [](std::vector<Vanel>& v) { v[0].name = QString::fromLatin1("Tighten"); },
         {QStringLiteral("tighten"), QStringLiteral("tighten-2"), QStringLiteral("summarize"),
          QStringLiteral("tighten-2-2")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets the state that the next walk starts from, so it has to run again for each case;
        // otherwise the walk would follow the previous case's vanels.
        PromptCatalogue::items(before, noGroups());
        // Copying shares the names' data, so vanels that the change leaves alone still carry the
        // very same strings.
        std::vector<Vanel> after = before;
        c.change(after);
        EXPECT_EQ(slugsOf(PromptCatalogue::items(after, noGroups())), c.slugs);
        // The second call follows a walk over exactly these vanels, where the one before followed
        // a walk over the old ones. Both ways must lead to the same slugs.
        EXPECT_EQ(slugsOf(PromptCatalogue::items(after, noGroups())), c.slugs);
        // With Slugs::left only the number of items is compared: the same vanels must be offered.
        EXPECT_EQ(PromptCatalogue::items(after, noGroups(), PromptCatalogue::Slugs::left).size(), c.slugs.size());
    }
    // A walk that parted from the last one, then one that meets both: what
    // was decided after the parting never stands for what came before it.
    const Vanel first = before[0];
    const Vanel second = before[1];
    const Vanel third = named("Tighten");
    // In the second walk the third vanel took tighten-2, right after the first. In the last walk
    // the second vanel stands between them and takes tighten-2, so the third must be decided again
    // and become tighten-3.
    PromptCatalogue::items({first, second}, noGroups());
    PromptCatalogue::items({first, third}, noGroups());
    EXPECT_EQ(slugsOf(PromptCatalogue::items({first, second, third}, noGroups())),
              (std::vector<QString>{QStringLiteral("tighten"), QStringLiteral("tighten-2"),
                                    QStringLiteral("tighten-3")}));
}

// A group is not offered itself; its members take its place in the order and pass the same checks
// as the others.
TEST(PromptCatalogueTest, OffersEnabledPromptsAndOpensGroupsInTheirPlace)
{
    Vanel group = catalogueVanel(QStringLiteral("Group"), ActionType::group);
    QHash<QUuid, std::vector<Vanel>> members{
        {group.id,
         {catalogueVanel(QStringLiteral("Inner")), catalogueVanel(QStringLiteral("Inner link"), ActionType::openURL),
          catalogueVanel(QStringLiteral("Inner off"), ActionType::insertTemplate, false)}}};
    Vanel first = catalogueVanel(QStringLiteral("First"));
    // Switched-off vanels, links, AI actions and an action type unknown to the program are all
    // left out. The first vanel comes again at the end with the same id and is listed once, at its
    // earlier place.
    const std::vector<Vanel> walked{
        first,
        catalogueVanel(QStringLiteral("Off"), ActionType::replaceSelection, false),
        catalogueVanel(QStringLiteral("Link"), ActionType::openURL),
        catalogueVanel(QStringLiteral("Ask AI"), ActionType::aiTransform),
        catalogueVanel(QStringLiteral("Later"), ActionType::fromRawValue(QStringLiteral("summon"))),
        group,
        catalogueVanel(QStringLiteral("Copy"), ActionType::copyToClipboard),
        catalogueVanel(QStringLiteral("Replace"), ActionType::replaceSelection),
        first,
    };
    // An id that is not in the hash gives an empty vector, so a group without members would add
    // nothing.
    const auto items = PromptCatalogue::items(
        walked, [&](const QUuid& id) { return members.value(id); });
    EXPECT_EQ(slugsOf(items), (std::vector<QString>{QStringLiteral("first"), QStringLiteral("inner"),
                                                    QStringLiteral("copy"), QStringLiteral("replace")}));
}

// Case does not matter, and where several could match, the earlier vanel wins: "TIGHTEN" finds the
// first one, and the third is reached by its slug tighten-2 or its id.
TEST(PromptCatalogueTest, FindsByTrimmedNameSlugOrId)
{
    Vanel tighten = catalogueVanel(QStringLiteral("Tighten"));
    Vanel spaced = catalogueVanel(QStringLiteral(" Spaced "));
    Vanel dupe = catalogueVanel(QStringLiteral("tighten"));
    const auto items = PromptCatalogue::items({tighten, spaced, dupe}, noGroups());
    const QString id = tighten.id.toString(QUuid::WithoutBraces);
    struct Case {
        QString name;
        std::optional<QUuid> expected;
    };
    // Spaces, tabs and no-break spaces around the name are trimmed, but not a line break, so
    // "\ntighten" finds nothing. "spaced" finds " Spaced ", whose slug has no spaces around it.
    const Case cases[] = {
        {QStringLiteral("  tighten\u00a0\t"), tighten.id},
        {QStringLiteral("TIGHTEN"), tighten.id},
        {QStringLiteral("tighten-2"), dupe.id},
        {id.toUpper(), tighten.id},
        {id.toLower(), tighten.id},
        {QStringLiteral("\ntighten"), std::nullopt},
        {QStringLiteral(" spaced "), spaced.id},
        {QStringLiteral("spaced"), spaced.id},
        {QStringLiteral("sp aced"), std::nullopt},
        {QString(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const auto found = PromptCatalogue::find(c.name, items);
        // After this a found item implies an expected id, so reading the optional below is valid.
        ASSERT_EQ(found.has_value(), c.expected.has_value());
        if (found) {
            EXPECT_EQ(found->vanel.id, *c.expected);
        }
    }
}

// The repository's find makes only the slugs that could be the name sought;
// it must find what the whole catalogue does, suffixes and all.
TEST(PromptCatalogueTest, FindInTheRepositoryAgreesWithTheWholeCatalogue)
{
    MCPTestServer test;
    const Board board = MCPTestServer::board(QStringLiteral("Board"), 0, true);
    // Many of these compete for the same slugs. The first seven become tighten-2, tighten,
    // tighten-3, tighten-4, tighten-3-2, tighten-2-2 and tighten-2-2-2, so whether a key fits a
    // name depends on every related name before it. The others change length in lower case, have
    // no letters at all, or lie outside the 16-bit range, where a shortcut by first character
    // could go wrong.
    const QStringList names{
        QStringLiteral("Tighten 2"), QStringLiteral("Tighten"),   QStringLiteral("tighten"),
        QStringLiteral("Tighten"),   QStringLiteral("tighten-3"), QStringLiteral("Tighten 2"),
        QStringLiteral("Tighten-2-2"), QStringLiteral("tight"),   QStringLiteral("Tighten x"),
        QStringLiteral("🙂"),        QStringLiteral("Prompt"),    QStringLiteral("prompt 2"),
        QStringLiteral("???"),       QStringLiteral("İstanbul"),  QStringLiteral("i̇stanbul"),
        QStringLiteral("ΣΟΦΙΑ"),     QStringLiteral("σοφια"),     QStringLiteral("Straße"),
        QStringLiteral("𝐀bc"),       QStringLiteral("Ⅻ hours"),   QStringLiteral("!x"),
        QStringLiteral("X!"),        QStringLiteral("x"),         QStringLiteral("-x-"),
    };
    std::vector<Vanel> vanels;
    // The index serves as the slot, so the catalogue follows the order of the list above.
    for (qsizetype i = 0; i < names.size(); ++i)
        vanels.push_back(MCPTestServer::vanel(board, names[i], QStringLiteral("Do it: {{selection}}"), i));
    test.store({board}, vanels);
    const VanelRepository repository(test.temporary.store, test.clock);
    const auto catalogue = PromptCatalogue::prompts(repository);
    // Every vanel must be offered, or the comparison below would quietly leave some names out.
    ASSERT_EQ(catalogue.size(), vanels.size());

    // These are keys near the real slugs, some of which exist and some not: x-2 belongs to "X!",
    // while prompt-4 is one past the last of the plain prompt numbers.
    QStringList keys{QStringLiteral("tighten-9"), QStringLiteral("tighten-2-3"), QStringLiteral("prompt-4"),
                     QStringLiteral("x-2"),       QStringLiteral("x-3"),         QStringLiteral("-"),
                     QStringLiteral("Tighten-02"), QString()};
    // Upper case need not lead back to the same vanel, since "Straße" becomes "STRASSE". The test
    // asks only that both searches give the same answer, be it a hit or a miss.
    for (const auto& item : catalogue)
        keys << item.slug << item.vanel.name << item.vanel.name.toUpper()
             << item.vanel.id.toString(QUuid::WithoutBraces);
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        // Searching the catalogue gives an item with the vanel inside it, searching the repository
        // gives the vanel itself, hence the two ways to reach the id.
        const auto expected = PromptCatalogue::find(key, catalogue);
        const auto found = PromptCatalogue::find(key, repository);
        ASSERT_EQ(found.has_value(), expected.has_value());
        if (found) {
            EXPECT_EQ(found->id, expected->vanel.id);
        }
    }
}

// The find above passes over names by their first character.
TEST(PromptCatalogueTest, SlugStartIsTheSlugsFirstCharacterForEveryCodePoint)
{
    // If slugStart were wrong for even one character, the search would pass over names that match,
    // so all of Unicode is tried. Surrogates are skipped because they are not characters by
    // themselves.
    for (char32_t scalar = 0; scalar <= 0x10FFFF; ++scalar) {
        if (scalar >= 0xD800 && scalar <= 0xDFFF)
            continue;
        const QString name = QString::fromUcs4(&scalar, 1);
        const QString slug = PromptCatalogue::slug(name);
        // One character can become several in lower case, as İ becomes i and a combining dot, so
        // only the front of the slug is compared. For a character that is dropped the slug is
        // "prompt", and the start has to be p.
        ASSERT_EQ(PromptCatalogue::slugStart(name), QStringView(slug).toUcs4().front()) << uint(scalar);
        // The slug is the letters, marks and numbers of QString's lower case.
        QString kept;
        for (const char32_t lower : name.toLower().toUcs4()) {
            if (QChar::isLetterOrNumber(lower) || QChar::isMark(lower))
                kept += QString::fromUcs4(&lower, 1);
        }
        ASSERT_EQ(slug, kept.isEmpty() ? QStringLiteral("prompt") : kept) << uint(scalar);
    }
}

TEST(PromptCatalogueTest, FirstLine)
{
    // The limit is 120 characters: a line of 120 stays whole, while one of 121 is cut to 117 plus
    // three dots, which makes 120 again.
    const QString long121 = QString(121, u'a');
    const QString long120 = QString(120, u'b');
    // The flag is two code points and four UTF-16 units but counts as one character. The expected
    // result therefore keeps the flag and 116 more, 117 in all, and the cut cannot fall inside the
    // flag.
    const QString flags = QString(130, u'x').replace(0, 1, QStringLiteral("🇫🇷"));
    // Breaks at the start are skipped until a line has something in it, and spaces are enough for
    // that: "   " is returned as it is.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("\n\nThird\nFourth"), QStringLiteral("Third")},
        {QStringLiteral("\r\n\u2028\u0085One\u2029Two"), QStringLiteral("One")},
        {QStringLiteral("\f\vA\rB"), QStringLiteral("A")},
        {QStringLiteral("   \nnext"), QStringLiteral("   ")},
        {QString(), QString()},
        {QStringLiteral("\n\n"), QString()},
        {long121, QString(117, u'a') + QStringLiteral("...")},
        {long120, long120},
        {flags, QStringLiteral("🇫🇷") + QString(116, u'x') + QStringLiteral("...")},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text.left(20).toStdString());
        EXPECT_EQ(PromptCatalogue::firstLine(text), expected);
    }
}

// Long lines are searched a block of code units at a time: every line break,
// at every place of a block and past it, ends the line there.
TEST(PromptCatalogueTest, FirstLineEndsAtEveryKindOfBreakWherever)
{
    const char16_t breaks[] = {u'\n', u'\v', u'\f', u'\r', 0x0085, 0x2028, 0x2029};
    for (const char16_t lineBreak : breaks) {
        // Starting at 1 matters: a break at 0 would leave an empty first line, which is skipped.
        // Forty stays well under the 120 characters at which a line is shortened.
        for (qsizetype at = 1; at <= 40; ++at) {
            const QString line = QString(at, u'w');
            ASSERT_EQ(PromptCatalogue::firstLine(line + QChar(lineBreak) + QString(30, u'n')), line)
                << uint(lineBreak) << " at " << at;
        }
    }
    // Units close to a break are not one.
    const QString near = QStringLiteral("\u0009\u000e\u0084\u0086\u2027\u202a\u200d").repeated(6);
    // Most of these units lie just beside a break, such as 0x2027 before 0x2028; 0x200D shares its
    // low byte with the carriage return, which would catch a comparison of bytes. Six rounds of
    // seven make 42 units, too few to be shortened.
    EXPECT_EQ(PromptCatalogue::firstLine(near + QStringLiteral("\nrest")), near);
}

TEST(PromptCatalogueTest, Fill)
{
    // Passing the time in keeps the date case independent of the clock, and its expected text
    // comes from the engine's own format.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);
    struct Case {
        QString wording;
        QString text;
        std::optional<QString> filled;
    };
    // Wording that holds {{selection}} keeps its outer spaces and gets the text in that place.
    // Other wording is trimmed and the text, if there is any, follows after a blank line. The form
    // with inner spaces is filled too but does not count as that marker, so its text appears
    // twice. Clipboard and app are filled with nothing, and a marker left open gives nullopt.
    const Case cases[] = {
        {QStringLiteral("Rewrite this:"), QStringLiteral("abc"), QStringLiteral("Rewrite this:\n\nabc")},
        {QStringLiteral("Rewrite this:"), QString(), QStringLiteral("Rewrite this:")},
        {QStringLiteral(" \n Rewrite:\n\t"), QStringLiteral("abc"), QStringLiteral("Rewrite:\n\nabc")},
        {QStringLiteral(" Fix: {{selection}} "), QStringLiteral("abc"), QStringLiteral(" Fix: abc ")},
        {QStringLiteral("Fix: {{selection}}"), QString(), QStringLiteral("Fix: ")},
        {QStringLiteral("A {{ selection }} B"), QStringLiteral("x"), QStringLiteral("A x B\n\nx")},
        {QStringLiteral("[{{clipboard}}|{{app}}]"), QString(), QStringLiteral("[|]")},
        {QStringLiteral("On {{date}}"), QString(), QStringLiteral("On ") + TemplateEngine().formatDate(now)},
        {QStringLiteral("Fix {{selection"), QStringLiteral("abc"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wording.toStdString());
        Vanel v = catalogueVanel(QStringLiteral("V"));
        v.templateText = c.wording;
        EXPECT_EQ(PromptCatalogue::fill(v, c.text, now), c.filled);
    }
}

TEST(PromptCatalogueTest, WalksLiveBoardsInOrderAndOpensGroupsFromTheRepository)
{
    MCPTestServer test;
    const Board first = MCPTestServer::board(QStringLiteral("First"), 0, true);
    const Board second = MCPTestServer::board(QStringLiteral("Second"), 1);
    // Sorted last and marked as deleted, this board must hide its vanel although that vanel is not
    // deleted itself.
    Board gone = MCPTestServer::board(QStringLiteral("Gone"), 2);
    gone.deletedAt = gone.createdAt;
    Vanel group = MCPTestServer::vanel(first, QStringLiteral("Group"), QString(), 1, ActionType::group);
    // The slot of a group's member counts within the group. Inner shares slot 0 with Top, yet it
    // comes after Top because its group stands at slot 1.
    Vanel inner = MCPTestServer::vanel(first, QStringLiteral("Inner"), QStringLiteral("x"), 0);
    inner.groupID = group.id;
    Vanel deleted = MCPTestServer::vanel(first, QStringLiteral("Deleted"), QStringLiteral("x"), 2);
    deleted.deletedAt = deleted.createdAt;
    // The boards are saved out of order, so the expected result can only come from their sort
    // order: Top, then the group's Inner, then Later from the second board.
    test.store({second, gone, first},
               {MCPTestServer::vanel(second, QStringLiteral("Later"), QStringLiteral("x"), 0), group, inner, deleted,
                MCPTestServer::vanel(gone, QStringLiteral("On a gone board"), QStringLiteral("x"), 0),
                MCPTestServer::vanel(first, QStringLiteral("Top"), QStringLiteral("x"), 0)});
    const VanelRepository repository(test.temporary.store, test.clock);
    EXPECT_EQ(slugsOf(PromptCatalogue::prompts(repository)),
              (std::vector<QString>{QStringLiteral("top"), QStringLiteral("inner"), QStringLiteral("later")}));
    // The search in the repository has to look inside groups as well, and without regard to case.
    ASSERT_TRUE(PromptCatalogue::find(QStringLiteral("INNER"), repository));
    EXPECT_EQ(PromptCatalogue::find(QStringLiteral("INNER"), repository)->id, inner.id);
}

} // namespace
