/*
 * Stores boards and vanels, sends prompts/list, prompts/get or tool requests to a prompt server
 * and compares the answers, often as whole JSON text, so key order and escapes count as well as
 * values. The slug a list gives is also a name that prompts/get accepts, and several tests follow
 * it from one to the other. Later tests install a translator, which changes the texts of untouched
 * starters, and alter the store under a running server, whose lists must then equal those of a
 * server built for that moment. The store has to be filled before a request, and the count of its
 * openings is checked too.
 */
#include "OrvalinCore/MCP/PromptCatalogue.h"
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "tests/OrvalinCore/MCP/MCPTestServer.h"
#include "tests/Support/BracketTranslator.h"

namespace {

// Gives both sides of a comparison the same form: one line of JSON with sorted keys, so a mismatch
// is a difference in content and not in layout.
QString compact(const JsonValue& value)
{
    return QString::fromUtf8(JsonWriter::write(value));
}

class PromptMCPPromptsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The openURL vanel is stored beside the three prompts so that the tests can show it is
        // neither listed nor found by name.
        test.store({general}, {tighten, broken, longOne,
                               MCPTestServer::vanel(general, QStringLiteral("Site"), QStringLiteral("x"), 3,
                                                    ActionType::openURL)});
    }

    MCPTestServer test;
    // Members are initialised in the order they are declared, and the vanels below are built from
    // this board, so it must stay above them.
    Board general = MCPTestServer::board(QStringLiteral("General"), 0, true);
    // The wording starts with an empty line: the list must skip it to find a description, while
    // prompts/get without a text must keep it.
    Vanel tighten = MCPTestServer::vanel(general, QStringLiteral("Tighten it"), QStringLiteral("\nMake this tighter:"), 0);
    // The braces are left open on purpose. Listing still shows the wording as it stands, and only
    // filling it gives an error.
    Vanel broken = MCPTestServer::vanel(general, QStringLiteral("Broken"), QStringLiteral("Fix {{selection"), 1);
    // The first line has 121 characters, one more than a description may hold: it is cut to 117
    // and three dots are added, which makes 120.
    Vanel longOne = MCPTestServer::vanel(general, QStringLiteral("Long"), QString(121, u'a') + QStringLiteral("\n{{selection}}"), 2);
};

TEST_F(PromptMCPPromptsTest, ListsEveryPromptWithItsSlugTitleFirstLineAndTextArgument)
{
    // The argument is the same for each prompt, and as keys are sorted it comes first in each
    // object, ahead of description, name and title.
    const QString argument = QStringLiteral(R"("arguments":[{"description":"The text to work on","name":"text","required":false}])");
    EXPECT_EQ(compact(test.request(QStringLiteral("prompts/list"), JsonObject{})),
              QStringLiteral(R"({"id":1,"jsonrpc":"2.0","result":{"prompts":[)")
                  + u'{' + argument + QStringLiteral(R"(,"description":"Make this tighter:","name":"tighten-it","title":"Tighten it"},)")
                  + u'{' + argument + QStringLiteral(R"(,"description":"Fix {{selection","name":"broken","title":"Broken"},)")
                  + u'{' + argument + QStringLiteral(R"(,"description":")") + QString(117, u'a')
                  + QStringLiteral(R"(...","name":"long","title":"Long"}]}})"));
    // Three prompts are listed from a single opening of the store, and filling it in SetUp does
    // not count as one.
    EXPECT_EQ(test.opened, 1);
}

// The list is written as it is walked; its bytes are those of the same reply
// written as one tree, for names and wordings that need escapes or are not
// ASCII.
TEST_F(PromptMCPPromptsTest, AwkwardNamesAndWordingsAreListedAsTheyAre)
{
    struct Case {
        QString name;
        QString wording;
        QString slug;
        QString description;
    };
    // Slugs are lower case, with runs of other characters turned into one hyphen and none left at
    // the ends: the quotes and space of the first name give say-hi. Letters outside ASCII stay, an
    // emoji or control character does not. The last name also comes to say-hi, which is taken by
    // then, so it gets say-hi-2. Descriptions end at the first line break, and a wording of
    // nothing but line breaks has an empty one.
    const Case cases[] = {
        {QStringLiteral("Say \"hi\""), QStringLiteral("Reply \"warmly\" \\ kindly"), QStringLiteral("say-hi"),
         QStringLiteral("Reply \"warmly\" \\ kindly")},
        {QStringLiteral("back\\slash"), QStringLiteral("tab\there\nnext"), QStringLiteral("back-slash"),
         QStringLiteral("tab\there")},
        {QString::fromUtf16(u"Ctl\u0001\u001f\u007f"), QString::fromUtf16(u"\u0007bell\u001b"), QStringLiteral("ctl"),
         QString::fromUtf16(u"\u0007bell\u001b")},
        {QStringLiteral("🚀 Launch"), QStringLiteral("Go 🚀 now 👩‍👩‍👧"), QStringLiteral("launch"),
         QStringLiteral("Go 🚀 now 👩‍👩‍👧")},
        {QStringLiteral("שלום עולם"), QStringLiteral("תרגם את הטקסט\nשורה שנייה"), QStringLiteral("שלום-עולם"),
         QStringLiteral("תרגם את הטקסט")},
        {QStringLiteral("Empty"), QString(), QStringLiteral("empty"), QString()},
        {QStringLiteral("Blank lines"), QStringLiteral("\n\r\n"), QStringLiteral("blank-lines"), QString()},
        {QStringLiteral("Say-HI"), QStringLiteral("x"), QStringLiteral("say-hi-2"), QStringLiteral("x")},
    };
    std::vector<Vanel> vanels;
    JsonArray prompts;
    for (const Case& c : cases) {
        // The size is read before the vanel is added, so the vanels are numbered 0 to 7 and are
        // listed in the order of the table.
        vanels.push_back(MCPTestServer::vanel(general, c.name, c.wording, static_cast<qint64>(vanels.size())));
        prompts.push_back(JsonObject{
            {"name", c.slug},
            {"title", c.name},
            {"description", c.description},
            {"arguments", JsonArray{JsonObject{{"name", "text"}, {"description", "The text to work on"}, {"required", false}}}},
        });
    }
    // This takes the place of what SetUp stored; otherwise the fixture's own prompts would be in
    // the list as well.
    test.store({general}, vanels);
    const JsonValue expected = JsonObject{{"jsonrpc", "2.0"}, {"id", 7}, {"result", JsonObject{{"prompts", prompts}}}};

    // Asks for the bytes themselves, because a reply parsed and written again would hide a
    // difference in escaping. The id 7 has to match the one in the expected tree.
    const auto reply = test.server.reply(R"({"jsonrpc":"2.0","id":7,"method":"prompts/list"})");
    ASSERT_TRUE(reply);
    // The tree's writer sorts its keys, as the list must.
    EXPECT_EQ(QString::fromUtf8(*reply), compact(expected));
}

// A list goes out in pieces beside its envelope; the id sent goes in front of
// it whatever its kind, and the pieces make one line.
TEST_F(PromptMCPPromptsTest, AListIsSentInItsEnvelopeWithTheIdAsSent)
{
    test.store({general}, {MCPTestServer::vanel(general, QStringLiteral("Tighten"), QStringLiteral("Tighten: {{selection}}"), 0)});
    // The end of the prompt's object only, since its arguments are written before the description.
    const QByteArray list = R"("description":"Tighten: {{selection}}","name":"tighten","title":"Tighten"})";
    // The last id does not fit in 64 bits, so it can only come back right if its digits are
    // carried over as text.
    const char* ids[] = {"7", R"("seven")", "null", "123456789012345678901234567890"};
    for (const char* id : ids) {
        SCOPED_TRACE(id);
        // The id is the last member of the request but the first of the reply, so the head cannot
        // be a copy of what was sent.
        const auto written = test.server.writtenReply(QByteArray(R"({"jsonrpc":"2.0","method":"prompts/list","id":)") + id + '}');
        ASSERT_TRUE(written);
        const QByteArray line = written->joined();
        EXPECT_TRUE(written->head.startsWith(QByteArray(R"({"id":)") + id + R"(,"jsonrpc":"2.0","result":)")) << written->head.toStdString();
        // These close the prompts array, the result and the envelope, in that order, so nothing
        // may follow the list.
        EXPECT_TRUE(line.endsWith("]}}")) << line.toStdString();
        EXPECT_TRUE(line.contains(list)) << line.toStdString();
        EXPECT_FALSE(line.contains('\n'));
        // The same request answered in one piece must give the same bytes as the joined pieces.
        EXPECT_EQ(test.server.reply(QByteArray(R"({"jsonrpc":"2.0","method":"prompts/list","id":)") + id + '}'), line);
    }
}

TEST_F(PromptMCPPromptsTest, AStoreOfWorkflowsListsNoPrompts)
{
    test.store({general}, {MCPTestServer::vanel(general, QStringLiteral("Site"), QStringLiteral("x"), 0, ActionType::openURL)});
    // With nothing to list, the prompts member is still there as an empty array.
    EXPECT_EQ(compact(*test.request(QStringLiteral("prompts/list"), JsonObject{}).member(u"result")),
              QStringLiteral(R"({"prompts":[]})"));
}

TEST_F(PromptMCPPromptsTest, GetFillsThePromptOrAnswersWithAnError)
{
    // The %1 stands inside a JSON string, so the texts put there are already escaped: the \n in
    // them is a backslash and an n, not a line break.
    const QString message = QStringLiteral(
        R"({"id":1,"jsonrpc":"2.0","result":{"description":"Tighten it","messages":[{"content":{"text":"%1","type":"text"},"role":"user"}]}})");
    // Upper case and without braces, to show that a prompt is found by its id whatever the case of
    // the letters.
    const QString id = tighten.id.toString(QUuid::WithoutBraces).toUpper();
    struct Case {
        JsonValue params;
        QString reply;
    };
    // A prompt can be asked for by slug, name or id. The wording has no place for the text, so
    // "abc" is added after an empty line and the leading line break goes; without a text the
    // wording comes back untouched. A text that is a number, or arguments that are no object,
    // count as no text. An unknown or absent name and an openURL vanel give -32602, while a prompt
    // that is found but cannot be filled gives -32603.
    const Case cases[] = {
        {JsonObject{{"name", "tighten-it"}}, message.arg(QStringLiteral(R"(\nMake this tighter:)"))},
        {JsonObject{{"name", "TIGHTEN IT"}, {"arguments", JsonObject{{"text", "abc"}, {"other", 1}}}},
         message.arg(QStringLiteral(R"(Make this tighter:\n\nabc)"))},
        {JsonObject{{"name", id}, {"arguments", JsonObject{{"text", 3}}}}, message.arg(QStringLiteral(R"(\nMake this tighter:)"))},
        {JsonObject{{"name", "tighten-it"}, {"arguments", "abc"}}, message.arg(QStringLiteral(R"(\nMake this tighter:)"))},
        {JsonObject{{"name", "nope"}},
         QStringLiteral(R"({"error":{"code":-32602,"message":"No prompt called nope."},"id":1,"jsonrpc":"2.0"})")},
        {JsonObject{},
         QStringLiteral(R"({"error":{"code":-32602,"message":"No prompt called ."},"id":1,"jsonrpc":"2.0"})")},
        {JsonObject{{"name", "site"}},
         QStringLiteral(R"({"error":{"code":-32602,"message":"No prompt called site."},"id":1,"jsonrpc":"2.0"})")},
        {JsonObject{{"name", "broken"}},
         QStringLiteral(R"({"error":{"code":-32603,"message":"Broken has a mistake in its wording. Fix it in Orvalin."},"id":1,"jsonrpc":"2.0"})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(compact(c.params).toStdString());
        EXPECT_EQ(compact(test.request(QStringLiteral("prompts/get"), c.params)), c.reply);
    }
    // Each request opens the store once, those that end in an error included.
    EXPECT_EQ(test.opened, static_cast<int>(std::size(cases)));
}

TEST(PromptMCPStarterTextTest, UntouchedStartersShowTranslatedTextsAndEditedOnesTheirOwn)
{
    // Has to be in place before the requests, as the server takes the translated texts when it
    // answers.
    const InstalledBracketTranslator translator;
    MCPTestServer test;
    std::vector<Vanel> starters = DefaultVanels::make(DefaultVanels::boardID);
    // Points into the vector and is compared by address below, so starters must not grow or be
    // reordered after this.
    Vanel& edited = starters.back();
    // A new name alone makes the starter count as edited, so its wording, though unchanged, is
    // expected untranslated too.
    edited.name = QStringLiteral("My own");
    test.store({DefaultVanels::makeBoard()}, starters);

    // The list needs a name of its own because prompts refers to an array inside it; a temporary
    // would be gone by the next line.
    const JsonValue list = test.request(QStringLiteral("prompts/list"), JsonObject{});
    const JsonArray& prompts = list.member(u"result")->member(u"prompts")->array();
    // Stops the test here if the counts differ, because the loop uses one index for both.
    ASSERT_EQ(prompts.size(), starters.size());
    for (size_t i = 0; i < starters.size(); ++i) {
        const Vanel& vanel = starters[i];
        const bool untouched = &vanel != &edited;
        SCOPED_TRACE(vanel.name.toStdString());
        const QString title = untouched ? BracketTranslator::bracketed(vanel.name) : vanel.name;
        const QString wording = untouched ? BracketTranslator::bracketed(vanel.templateText) : vanel.templateText;
        EXPECT_EQ(prompts[i].stringMember(u"title"), title);
        EXPECT_EQ(prompts[i].stringMember(u"description"), PromptCatalogue::firstLine(wording));

        // Asks by the slug just listed, which shows that what a client reads in the list can be
        // sent back as it is.
        const JsonValue got = test.request(QStringLiteral("prompts/get"),
                                           JsonObject{{"name", *prompts[i].stringMember(u"name")},
                                                      {"arguments", JsonObject{{"text", "abc"}}}});
        EXPECT_EQ(got.member(u"result")->stringMember(u"description"), title);
        // Filled from the wording the list shows, not the stored one.
        const JsonValue& message = got.member(u"result")->member(u"messages")->array().at(0);
        EXPECT_EQ(message.member(u"content")->stringMember(u"text"),
                  QString(wording).replace(QStringLiteral("{{selection}}"), QStringLiteral("abc")));
    }
}

// The list is kept between requests while the store's boards and vanels keep
// their bytes and the translations stay the same: after any change of those,
// it is what a server that kept nothing lists.
TEST(PromptMCPKeptListTest, AListAfterAnyChangeIsWhatAFreshServerLists)
{
    MCPTestServer test;
    const Board general = MCPTestServer::board(QStringLiteral("General"), 0, true);
    const Board work = MCPTestServer::board(QStringLiteral("Work"), 1);
    const std::vector<Board> boards{general, work};
    // A starter is among the vanels because translations change the texts of untouched starters
    // only; the other vanels are there for the remaining changes.
    Vanel starter = DefaultVanels::make(general.id).front();
    starter.slot = 0;
    const Vanel tighten = MCPTestServer::vanel(general, QStringLiteral("Tighten it"), QStringLiteral("Make this tighter:"), 1);
    const Vanel group = MCPTestServer::vanel(general, QStringLiteral("Drafts"), QString(), 2, ActionType::group);
    Vanel member = MCPTestServer::vanel(general, QStringLiteral("Polish"), QStringLiteral("Polish this"), 0);
    member.groupID = group.id;
    const Vanel report = MCPTestServer::vanel(work, QStringLiteral("Report"), QStringLiteral("Sum up the week"), 0);
    // The changes below pick vanels by position: 0 is the starter, 1 Tighten it, 3 the group's
    // member and 4 the report on the second board.
    const std::vector<Vanel> vanels{starter, tighten, group, member, report};

    const auto save = [&](const std::vector<Board>& b, const std::vector<Vanel>& v) { test.store(b, v); };
    // Each change as another program (or the app) makes it, on the store above.
    const auto withVanel = [&](std::size_t index, const std::function<void(Vanel&)>& change) {
        std::vector<Vanel> changed = vanels;
        change(changed[index]);
        save(boards, changed);
    };
    const auto serverChange = [&](const char* tool, const JsonValue& arguments) {
        const auto [answer, isError] = test.tool(QString::fromUtf8(tool), arguments);
        EXPECT_FALSE(isError) << answer.toStdString();
    };
    // Filling this installs the translations and resetting it takes them away, which lets single
    // cases switch them on.
    std::optional<InstalledBracketTranslator> translator;
    // prompts/list, then the list_prompts tool, as a server answers them.
    const auto lists = [](const PromptMCPServer& server) {
        // Entry 0 is the reply to prompts/list and entry 1 that of the tool. A missing reply
        // becomes an empty string, so both positions can be read later.
        std::vector<QString> replies;
        for (const char* request : {R"({"jsonrpc":"2.0","id":1,"method":"prompts/list"})",
                                    R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"list_prompts"}})"}) {
            const auto reply = server.reply(request);
            replies.push_back(reply ? QString::fromUtf8(*reply) : QString());
        }
        return replies;
    };
    const auto freshLists = [&] {
        // A new, empty store of decoded files for each call, so nothing read earlier can reach the
        // comparison. It is declared before the server, whose factory refers to it.
        DecodedFiles nothingKept;
        const PromptMCPServer fresh(QStringLiteral("2.3.4"), [&] {
            return std::make_unique<VanelRepository>(test.temporary.store, test.clock, &nothingKept);
        });
        return lists(fresh);
    };
    struct Change {
        const char* what;
        std::function<void()> change;
        // What the list must now hold, beside being what a fresh server lists.
        std::vector<const char*> shows = {};
    };
    // Slugs depend on the whole list, so one change can alter a record that was not touched: when
    // Tighten it becomes Polish!, it comes first and takes polish, and the old Polish moves to
    // polish-2. Some edits keep the length, as from "week" to "year", or keep the slug, as from
    // Report to report, so neither is enough to tell that a text is unchanged.
    const Change changes[] = {
        {"boards reordered",
         [&] {
             std::vector<Board> reordered = boards;
             // Puts this board ahead of the other, whose order is 0, so the same prompts are
             // listed in another order.
             reordered[1].sortOrder = -1;
             save(reordered, vanels);
         }},
        {"board deleted",
         [&] {
             std::vector<Board> fewer = boards;
             // A deleted board stays in the file with a date set, and its prompt must leave the
             // list although the vanel itself is unchanged.
             fewer[1].deletedAt = fewer[1].updatedAt;
             save(fewer, vanels);
         }},
        {"vanel renamed", [&] { withVanel(1, [](Vanel& v) { v.name = QStringLiteral("Shorten it"); }); }},
        {"wording changed", [&] { withVanel(1, [](Vanel& v) { v.templateText = QStringLiteral("Cut it down:"); }); }},
        {"vanel disabled", [&] { withVanel(4, [](Vanel& v) { v.isEnabled = false; }); }},
        {"vanel deleted", [&] { withVanel(4, [](Vanel& v) { v.deletedAt = v.updatedAt; }); }},
        {"member taken out of its group", [&] { withVanel(3, [](Vanel& v) { v.groupID.reset(); v.slot = -1; }); }},
        {"starter edited", [&] { withVanel(0, [](Vanel& v) { v.name += QStringLiteral("!"); }); }},
        {"vanels file removed", [&] { test.temporary.store.remove(QStringLiteral("vanels")); }},
        // The server's own writes keep every other record's texts as they were
        // (the same strings), so what it worked out for them may be used again.
        {"renamed by the server onto another's slug",
         [&] { serverChange("edit_prompt", JsonObject{{"name", "Tighten it"}, {"new_name", "Polish!"}}); },
         {R"("name":"polish","title":"Polish!"})", R"("name":"polish-2","title":"Polish"})"}},
        {"wording edited by the server",
         [&] { serverChange("edit_prompt", JsonObject{{"name", "Report"}, {"prompt", "Sum up the month"}}); },
         {R"("description":"Sum up the month","name":"report")"}},
        {"added by the server under a taken slug",
         [&] { serverChange("add_prompt", JsonObject{{"name", "Tighten it!"}, {"prompt", "Again: {{selection}}"}}); },
         {R"("description":"Again: {{selection}}","name":"tighten-it-2","title":"Tighten it!"})"}},
        // Texts as long as the ones they replace.
        {"wording edited by the server to one as long",
         [&] { serverChange("edit_prompt", JsonObject{{"name", "Report"}, {"prompt", "Sum up the year"}}); },
         {R"("description":"Sum up the year","name":"report")"}},
        {"renamed by the server in another case",
         [&] { serverChange("edit_prompt", JsonObject{{"name", "Report"}, {"new_name", "report"}}); },
         {R"("name":"report","title":"report"})"}},
        {"starter renamed by the server",
         [&] {
             // Names the starter by its id, so finding it does not depend on the name it is shown
             // under.
             serverChange("edit_prompt",
                          JsonObject{{"name", starter.id.toString(QUuid::WithoutBraces)}, {"new_name", "Mine now"}});
         },
         {R"("name":"mine-now","title":"Mine now"})"}},
        // The case after begins by taking them away again.
        {"translations installed", [&] { translator.emplace(); }},
        {"translated starter renamed by the server",
         [&] {
             translator.emplace();
             // Lets the server work out and keep the translated list first, so that the rename
             // meets texts kept under the translations.
             lists(test.server);
             serverChange("edit_prompt",
                          JsonObject{{"name", starter.id.toString(QUuid::WithoutBraces)}, {"new_name", "Mine now"}});
         },
         {R"("name":"mine-now","title":"Mine now"})"}},
    };
    for (const auto& [what, change, shows] : changes) {
        SCOPED_TRACE(what);
        // Comes before the store is put back, so that the lists taken as "before" are untranslated
        // in each case.
        translator.reset();
        save(boards, vanels);
        const std::vector<QString> before = lists(test.server);
        // Going back to the store above is a change too, from what the case before left.
        EXPECT_EQ(before, freshLists());
        // Nothing has changed since the last request, so this answer may come from the kept list
        // and must be the same.
        ASSERT_EQ(lists(test.server), before);

        change();
        const std::vector<QString> after = lists(test.server);
        EXPECT_EQ(after, freshLists());
        // A change without effect would pass the comparison above, as both servers would still
        // agree; this makes sure that the list really moved.
        EXPECT_NE(after[0], before[0]);
        for (const char* shown : shows)
            EXPECT_TRUE(after[0].contains(QString::fromUtf8(shown))) << shown << "\n" << after[0].toStdString();
        // The tool lists stored names and wordings, which no translation touches.
        if (!translator) {
            EXPECT_NE(after[1], before[1]);
        }
    }
}

} // namespace
