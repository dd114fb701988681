/*
 * Sends tool calls to an MCP prompt server that works on a temporary store, and compares the
 * answer text and error flag with exact strings. Most cases go through a fixture that fills the
 * store with two boards and six vanels chosen to differ in one respect each. A call that changes
 * something is followed by reading the stored vanels back, while a refused or read-only call is
 * often checked by comparing the bytes of the file before and after. Two tests do without the
 * fixture, because they need a store that cannot be written or cannot be read.
 */
#include "OrvalinCore/AI/ImprovePrompt.h"

#include "tests/OrvalinCore/MCP/MCPTestServer.h"
#include "tests/Support/TemporaryFolder.h"

namespace {

using Answer = std::pair<QString, bool>;

// The six stored vanels cover the distinctions the tools make: an ordinary prompt, a disabled one,
// a link, one whose placeholder is not closed, one with a source ID and one on a second board.
// Expected texts, slots and counts in the tests below depend on this exact set, so adding a vanel
// here changes the list answer and the count after an add.
class PromptMCPToolsTest : public testing::Test {
protected:
    // The vanels held as members are built before this runs, so it can be called again in the
    // middle of a test to put the store back to its starting content.
    void SetUp() override
    {
        Vanel packed = MCPTestServer::vanel(general, QStringLiteral("Packed"), QStringLiteral("From a pack"), 4);
        // The source ID is what edit_prompt's refusal of this vanel rests on; listing still
        // includes it like any other prompt.
        packed.sourceID = QStringLiteral("pack.writing.packed");
        Vanel hidden = MCPTestServer::vanel(general, QStringLiteral("Hidden"), QStringLiteral("x"), 0);
        // Slot 0 of the general board is held by this disabled vanel alone, which lets the add
        // test show that a disabled vanel leaves its slot free.
        hidden.isEnabled = false;
        test.store({general, other},
                   {tighten, hidden,
                    MCPTestServer::vanel(general, QStringLiteral("Open site"), QStringLiteral("https://a.example"), 2,
                                         ActionType::openURL),
                    broken, packed, summarize});
    }

    // Declared first, so it is constructed before the boards and vanels and destroyed after them.
    // The vanels in turn take a board as argument, so the boards have to stay above them.
    MCPTestServer test;
    Board general = MCPTestServer::board(QStringLiteral("General"), 0, true);
    Board other = MCPTestServer::board(QStringLiteral("Other"), 1);
    // The two leading newlines matter: the list has to skip them to reach "Make this tighter:",
    // while use_prompt has to hand them back untouched.
    Vanel tighten = MCPTestServer::vanel(general, QStringLiteral("Tighten"),
                                         QStringLiteral("\n\nMake this tighter:\n{{selection}}"), 1);
    // The placeholder is never closed. Such a prompt is still listed, but using it gives an error
    // that tells the person to fix it.
    Vanel broken = MCPTestServer::vanel(general, QStringLiteral("Broken"), QStringLiteral("Fix {{selection"), 3);
    Vanel summarize = MCPTestServer::vanel(other, QStringLiteral("Summarize"), QStringLiteral("Summarize in brief."), 0);
};

TEST_F(PromptMCPToolsTest, ListsPromptsByStoredNameAndFirstLine)
{
    // Four of the six vanels appear. Hidden is left out because it is disabled and Open site
    // because its action is to open a URL. A wording that does not parse is no reason to leave a
    // prompt out, and packed prompts count too.
    EXPECT_EQ(test.tool(QStringLiteral("list_prompts"), JsonObject{}),
              Answer(QStringLiteral("Tighten: Make this tighter:\nBroken: Fix {{selection\nPacked: From a pack\n"
                                    "Summarize: Summarize in brief."),
                     false));
    EXPECT_EQ(test.opened, 1);
}

// The list is written into the reply as it is walked; its bytes are those of
// the reply written from the whole text, for names and lines that need
// escapes, are not ASCII, meet at a surrogate pair or are cut short.
TEST_F(PromptMCPToolsTest, TheListIsWrittenAsTheWholeTextWouldBe)
{
    // One copy is 26 UTF-16 units, as the rocket takes two, so six copies make 156. That is long
    // enough to be cut, and the text carries quotes and non-ASCII letters up to the cut.
    const QString longLine = QStringLiteral("Rewrite \"this\" — señor 🚀 ").repeated(6);
    test.store({general}, {MCPTestServer::vanel(general, QStringLiteral("Say \"hi\" \\ 日本"),
                                                QStringLiteral("\tTab\u0001 and 🚀\nnext"), 0),
                           MCPTestServer::vanel(general, QStringLiteral("Hi 🚀"), QStringLiteral("🚀"), 1),
                           MCPTestServer::vanel(general, QStringLiteral("Long"), longLine + QStringLiteral("\nrest"), 2)});
    // The leading tab stays in the first line and the text after the newline is dropped. Blank
    // lines before the text are skipped, but whitespace within the chosen line is kept.
    const QString lines = QStringLiteral("Say \"hi\" \\ 日本: \tTab\u0001 and 🚀\nHi 🚀: 🚀\nLong: ")
        + PromptCatalogue::firstLine(longLine);
    // Guards the test itself: if the line were not cut, the comparison below would still pass
    // without covering the shortened case.
    ASSERT_TRUE(PromptCatalogue::firstLine(longLine).endsWith(QStringLiteral("...")));
    // A successful result carries no isError member, so adding one, even as false, would break the
    // byte comparison.
    const JsonValue expected = JsonObject{
        {"jsonrpc", "2.0"},
        {"id", 3},
        {"result", JsonObject{{"content", JsonArray{JsonObject{{"type", "text"}, {"text", lines}}}}}}};

    // Goes to the server directly because the comparison needs the raw reply bytes, not the text
    // and flag that the tool helper returns.
    const auto reply = test.server.reply(
        R"({"jsonrpc":"2.0","id":3,"method":"tools/call","params":{"name":"list_prompts","arguments":{}}})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(*reply, JsonWriter::write(expected));
}

TEST_F(PromptMCPToolsTest, AnEmptyCatalogueIsNotAnError)
{
    // Replaces the fixture's content. The one vanel left is enabled but is a link, so the store is
    // not empty while the list of prompts is.
    test.store({general}, {MCPTestServer::vanel(general, QStringLiteral("Site"), QStringLiteral("x"), 0,
                                                 ActionType::openURL)});
    EXPECT_EQ(test.tool(QStringLiteral("list_prompts"), JsonObject{}),
              Answer(QStringLiteral("No prompts saved yet."), false));
}

TEST_F(PromptMCPToolsTest, AnUnknownToolIsAnErrorResultAfterOpeningTheStore)
{
    EXPECT_EQ(test.tool(QStringLiteral("delete_prompt"), JsonObject{}),
              Answer(QStringLiteral("Orvalin has no tool called delete_prompt."), true));
    // The store is opened once even though the tool name matches nothing, so an unknown name does
    // not skip the opening.
    EXPECT_EQ(test.opened, 1);
}

TEST_F(PromptMCPToolsTest, UsePrompt)
{
    struct Case {
        JsonValue arguments;
        Answer answer;
    };
    // Names match after trimming and without regard to case, so " TIGHTEN\t" finds Tighten. The
    // text replaces the placeholder, or follows after a blank line when the wording has none:
    // "abc" gives "Summarize in brief.\n\nabc". A missing text, or one that is not a string such
    // as 5, counts as empty and adds nothing. Disabled vanels and links are answered as if they
    // did not exist, and a missing name is treated as an empty one, hence the gap in "called .".
    const Case cases[] = {
        {JsonObject{{"name", "tighten"}}, {QStringLiteral("\n\nMake this tighter:\n"), false}},
        {JsonObject{{"name", " TIGHTEN\t"}, {"text", "a/b"}}, {QStringLiteral("\n\nMake this tighter:\na/b"), false}},
        {JsonObject{{"name", "summarize"}, {"text", "abc"}}, {QStringLiteral("Summarize in brief.\n\nabc"), false}},
        {JsonObject{{"name", "summarize"}, {"text", 5}}, {QStringLiteral("Summarize in brief."), false}},
        {JsonObject{{"name", "Broken"}}, {QStringLiteral("Broken has a mistake in its wording. Fix it in Orvalin."), true}},
        {JsonObject{{"name", "Hidden"}}, {QStringLiteral("No prompt called Hidden. Call list_prompts to see the names."), true}},
        {JsonObject{{"name", "Open site"}}, {QStringLiteral("No prompt called Open site. Call list_prompts to see the names."), true}},
        {JsonObject{}, {QStringLiteral("No prompt called . Call list_prompts to see the names."), true}},
    };
    // Compared again after the loop: using a prompt, whether it succeeds or fails, must leave the
    // file byte for byte as it was.
    const QByteArray before = test.vanelsFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(JsonWriter::write(c.arguments).toStdString());
        EXPECT_EQ(test.tool(QStringLiteral("use_prompt"), c.arguments), c.answer);
    }
    EXPECT_EQ(test.vanelsFile(), before);
}

TEST_F(PromptMCPToolsTest, AddPromptSavesOnTheDefaultBoardsFirstFreeSlot)
{
    // Moves the time on before the call, so the stamps checked below must come from the clock at
    // the moment of saving.
    test.clock.advance(3600);
    // The whitespace around the wording must survive the save, whereas the name "  Brief\n" is
    // trimmed to "Brief" both in the answer and in the store.
    const QString wording = QStringLiteral("\n  Shorter: {{selection}}  \n");
    EXPECT_EQ(test.tool(QStringLiteral("add_prompt"), JsonObject{{"name", "  Brief\n"}, {"prompt", wording}}),
              Answer(QStringLiteral("Saved Brief in Orvalin. It is with their vanels now."), false));
    const auto stored = test.storedVanels();
    // Six vanels from the fixture plus the new one, which is expected at the end. Stopping here on
    // a mismatch keeps the checks below from reading some other vanel.
    ASSERT_EQ(stored.size(), 7u);
    const Vanel& added = stored.back();
    EXPECT_EQ(added.name, QStringLiteral("Brief"));
    EXPECT_EQ(added.templateText, wording);
    EXPECT_EQ(added.boardID, general.id);
    // Slots 1, 3 and 4 are taken; the disabled vanel does not hold slot 0, the link holds 2.
    EXPECT_EQ(added.slot, 0);
    EXPECT_EQ(added.iconSystemName, QStringLiteral("sparkles"));
    EXPECT_EQ(added.actionType, ActionType(ActionType::insertTemplate));
    EXPECT_EQ(added.revision, 1);
    EXPECT_TRUE(added.isEnabled);
    EXPECT_EQ(added.createdAt, test.clock.now());
    EXPECT_EQ(added.updatedAt, test.clock.now());
    EXPECT_FALSE(added.sourceID || added.groupID || added.deletedAt || added.linkedDocument);
}

TEST_F(PromptMCPToolsTest, AddPromptOnAStoreWithoutALiveBoardStoresTheBoardItAddsTo)
{
    Board gone = general;
    // A deleted board stays in the file with a deletion time, so the store holds a board but none
    // that a prompt can go on.
    gone.deletedAt = general.createdAt;
    test.store({gone}, {});
    EXPECT_EQ(test.tool(QStringLiteral("add_prompt"), JsonObject{{"name", "Brief"}, {"prompt", "Shorter"}}).second,
              false);

    const auto boards = test.temporary.store.load<std::vector<Board>>(QStringLiteral("boards"));
    ASSERT_TRUE(boards);
    // The deleted board is kept and a new one follows it. A vanel saved with the new board's ID
    // but without the board itself would point at nothing, which is why both files are checked.
    ASSERT_EQ(boards->size(), 2u);
    const Board& made = boards->back();
    EXPECT_FALSE(made.deletedAt);
    const auto stored = test.storedVanels();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().boardID, made.id);
    // Listing afterwards shows that the new board and the vanel on it are found together.
    EXPECT_EQ(test.tool(QStringLiteral("list_prompts"), JsonObject{}),
              Answer(QStringLiteral("Brief: Shorter"), false));
}

// A store folder that is a file: the starters are there in memory, and no write reaches the disk.
TEST(PromptMCPToolsWriteTest, AnEditThatDoesNotReachTheDiskIsAnErrorResult)
{
    TemporaryFolder folder;
    folder.write(QStringLiteral("not-a-folder"), "x");
    // The lambda holds the folder by reference, so the folder must outlive the server; declaring
    // it first ensures that.
    const PromptMCPServer server(QStringLiteral("1.0.0"), [&] {
        return std::make_unique<VanelRepository>(JSONFileStore(folder.filePath(QStringLiteral("not-a-folder"))));
    });
    const QString reason = message(StoreFileError::folderNotCreated);
    struct Case {
        const char* request;
        QString answer;
    };
    // The rename can find "research" because the starters are in memory, so it gets as far as the
    // failing save. The answer names the prompt as it would have been called, Dig, not research.
    const Case cases[] = {
        {R"({"name":"add_prompt","arguments":{"name":"Brief","prompt":"Shorter"}})",
         QStringLiteral("Orvalin could not save Brief: ") + reason},
        {R"({"name":"edit_prompt","arguments":{"name":"research","new_name":"Dig"}})",
         QStringLiteral("Orvalin could not save Dig: ") + reason},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        const auto reply = server.reply(QByteArray(R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":)")
                                        + c.request + '}');
        ASSERT_TRUE(reply);
        // A reply that does not parse becomes a default value here, so the empty optional is never
        // dereferenced.
        const JsonValue parsed = JsonValue::parse(*reply).value_or(JsonValue());
        const JsonValue* result = parsed.member(u"result");
        ASSERT_TRUE(result);
        // Successful replies leave isError out, so an absent member is replaced by a default value
        // and fails the comparison instead of crashing on a null pointer.
        EXPECT_EQ(result->member(u"isError") ? *result->member(u"isError") : JsonValue(), JsonValue(true));
        const JsonValue* content = result->member(u"content");
        ASSERT_TRUE(content && !content->array().empty());
        EXPECT_EQ(content->array().front().stringMember(u"text"), c.answer);
    }
}

// What a hand-broken vanels.json held is unknown: nothing is listed as if
// the store were empty, no starter is seeded over it, no prompt is written.
TEST(PromptMCPToolsUnreadableTest, AStoreWhoseVanelsDoNotReadIsSaidSoAndLeftAsItIs)
{
    MCPTestServer test;
    const QByteArray broken = "[{ broken";
    test.temporary.folder.write(QStringLiteral("vanels.json"), broken);
    const QString why = QStringLiteral("Orvalin could not read vanels.json in ") + test.temporary.folder.path()
        + QStringLiteral(", so it cannot tell which prompts there are. Mend or replace that file, or open Orvalin, "
                         "which keeps a copy of it aside.");
    // Reading and writing tools alike must give the same reason. An answer such as "No prompt
    // called research" would claim knowledge of a list that could not be read.
    const std::pair<QString, JsonValue> tools[] = {
        {QStringLiteral("list_prompts"), JsonObject{}},
        {QStringLiteral("use_prompt"), JsonObject{{"name", "research"}, {"text", "x"}}},
        {QStringLiteral("add_prompt"), JsonObject{{"name", "Brief"}, {"prompt", "Shorter"}}},
        {QStringLiteral("edit_prompt"), JsonObject{{"name", "research"}, {"new_name", "Dig"}}},
        {QStringLiteral("improve_prompt"), JsonObject{{"name", "research"}}},
    };
    for (const auto& [tool, arguments] : tools) {
        SCOPED_TRACE(tool.toStdString());
        EXPECT_EQ(test.tool(tool, arguments), std::pair(why, true));
    }
    // The prompt methods report the same failure as a protocol error with no result, whereas the
    // tools return a result flagged as an error.
    for (const auto& [method, params] : {std::pair(QStringLiteral("prompts/list"), JsonValue(JsonObject{})),
                                         std::pair(QStringLiteral("prompts/get"),
                                                   JsonValue(JsonObject{{"name", "research"}}))}) {
        SCOPED_TRACE(method.toStdString());
        const JsonValue reply = test.request(method, params);
        EXPECT_EQ(reply.member(u"result"), nullptr);
        const JsonValue* error = reply.member(u"error");
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->stringMember(u"message"), why);
    }
    // The add and edit calls above would have written if they had gone ahead, so identical bytes
    // show that the damaged content was left for the person to mend.
    EXPECT_EQ(test.vanelsFile(), broken);
    EXPECT_FALSE(test.temporary.folder.exists(QStringLiteral("boards.json"))) << "the starters were seeded";
}

TEST_F(PromptMCPToolsTest, AddPromptRefusals)
{
    const QString placeholders = QStringLiteral(
        "That wording has a mistake in its {{ }} placeholders. Use {{selection}} for the text it works on.");
    struct Case {
        JsonValue arguments;
        QString answer;
    };
    // Blank, missing and non-string values all count as absent. A clash is found after trimming
    // and without regard to case, and the answer repeats the name as the caller wrote it. The ID
    // of an existing prompt is refused as a name too, since the tools also accept an ID where a
    // name is expected. An unclosed placeholder and an unknown one get the same answer.
    const Case cases[] = {
        {JsonObject{{"name", " \n"}, {"prompt", "Do it"}}, QStringLiteral("A prompt needs a name and its wording.")},
        {JsonObject{{"name", "New"}, {"prompt", " \n\t"}}, QStringLiteral("A prompt needs a name and its wording.")},
        {JsonObject{{"name", 5}, {"prompt", "Do it"}}, QStringLiteral("A prompt needs a name and its wording.")},
        {JsonObject{{"name", "New"}}, QStringLiteral("A prompt needs a name and its wording.")},
        {JsonObject{{"name", " TIGHTEN "}, {"prompt", "Do it"}},
         QStringLiteral("There is already a prompt called TIGHTEN. Use edit_prompt to change it.")},
        {JsonObject{{"name", summarize.id.toString(QUuid::WithoutBraces)}, {"prompt", "Do it"}},
         QStringLiteral("There is already a prompt called ") + summarize.id.toString(QUuid::WithoutBraces)
             + QStringLiteral(". Use edit_prompt to change it.")},
        {JsonObject{{"name", "New"}, {"prompt", "Fix {{selection"}}, placeholders},
        {JsonObject{{"name", "New"}, {"prompt", "Fix {{nonsense}}"}}, placeholders},
    };
    const QByteArray before = test.vanelsFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(JsonWriter::write(c.arguments).toStdString());
        EXPECT_EQ(test.tool(QStringLiteral("add_prompt"), c.arguments), Answer(c.answer, true));
    }
    EXPECT_EQ(test.vanelsFile(), before);
}

TEST_F(PromptMCPToolsTest, EditPrompt)
{
    const QString placeholders = QStringLiteral(
        "That wording has a mistake in its {{ }} placeholders. Use {{selection}} for the text it works on.");
    const QString nothing = QStringLiteral("Nothing to change. Give new_name, prompt or both.");
    // The last two fields say what the file must hold for Tighten after the call, also when the
    // call was aimed at another prompt or refused.
    struct Case {
        const char* name;
        JsonValue arguments;
        Answer answer;
        QString storedName;
        QString storedWording;
    };
    const QString wording = tighten.templateText;
    // Several cases carry more than one mistake to fix the order of the checks: a pack prompt is
    // refused before a clash, and a clash before a bad wording. An edit is applied whole or not at
    // all, so a bad wording also blocks a valid rename. A prompt does not clash with itself, so
    // Tighten may become TIGHTEN, while " Tighten " trims to the present name and changes nothing.
    // Unlike add_prompt, the clash answer uses the stored spelling, Summarize.
    const Case cases[] = {
        {"pack prompts are refused first", JsonObject{{"name", "packed"}, {"new_name", "Tighten"}, {"prompt", "{{"}},
         {QStringLiteral("Packed comes from a prompt pack, so it cannot be changed. Save a new prompt instead."), true},
         QStringLiteral("Tighten"), wording},
        {"unknown", JsonObject{{"name", "Nope"}, {"prompt", "x"}},
         {QStringLiteral("No prompt called Nope. Call list_prompts to see the names."), true}, QStringLiteral("Tighten"), wording},
        {"same name", JsonObject{{"name", "tighten"}, {"new_name", " Tighten "}}, {nothing, true}, QStringLiteral("Tighten"), wording},
        {"blank values are ignored", JsonObject{{"name", "tighten"}, {"new_name", " "}, {"prompt", "\n"}},
         {nothing, true}, QStringLiteral("Tighten"), wording},
        {"non-strings are ignored", JsonObject{{"name", "tighten"}, {"new_name", 1}, {"prompt", true}},
         {nothing, true}, QStringLiteral("Tighten"), wording},
        {"a clash names the other prompt, before a bad wording",
         JsonObject{{"name", "tighten"}, {"new_name", "SUMMARIZE"}, {"prompt", "{{"}},
         {QStringLiteral("There is already a prompt called Summarize."), true}, QStringLiteral("Tighten"), wording},
        {"a bad wording stops a rename too", JsonObject{{"name", "tighten"}, {"new_name", "Tight"}, {"prompt", "{{"}},
         {placeholders, true}, QStringLiteral("Tighten"), wording},
        {"the same name in other letters' case renames", JsonObject{{"name", "tighten"}, {"new_name", "TIGHTEN"}},
         {QStringLiteral("Changed TIGHTEN in Orvalin."), false}, QStringLiteral("TIGHTEN"), wording},
        {"rename and wording", JsonObject{{"name", tighten.id.toString(QUuid::WithoutBraces)},
                                          {"new_name", " Tight\n"}, {"prompt", " New {{selection}}\n"}},
         {QStringLiteral("Changed Tight in Orvalin."), false}, QStringLiteral("Tight"), QStringLiteral(" New {{selection}}\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from the original store; otherwise the rename to TIGHTEN would carry
        // over into the next case.
        SetUp();
        EXPECT_EQ(test.tool(QStringLiteral("edit_prompt"), c.arguments), c.answer);
        const auto stored = test.storedVanels();
        // Searches by ID because the name is what some of the cases change.
        const auto edited = std::find_if(stored.begin(), stored.end(), [&](const Vanel& v) { return v.id == tighten.id; });
        ASSERT_NE(edited, stored.end());
        EXPECT_EQ(edited->name, c.storedName);
        EXPECT_EQ(edited->templateText, c.storedWording);
        // The condition covers the whole "or" expression: a refused edit leaves the revision at 0,
        // and a successful one raises it to 1, even when name and wording change together.
        EXPECT_EQ(edited->revision, c.answer.second || c.answer.first.startsWith(u"Nothing") ? 0 : 1);
        EXPECT_EQ(edited->slot, tighten.slot);
        EXPECT_EQ(edited->iconSystemName, tighten.iconSystemName);
    }
}

// The server keeps what it wrote instead of decoding it again; what it keeps
// must be what the file says, and a later write by another program wins.
TEST_F(PromptMCPToolsTest, OwnWritesReadBackAndAnotherProgramsLaterWriteWins)
{
    const auto use = [&](const char* name) {
        return test.tool(QStringLiteral("use_prompt"), JsonObject{{"name", name}, {"text", "T"}});
    };
    // Without new_name the edit keeps the name, and the use that follows must already see the new
    // wording.
    ASSERT_EQ(test.tool(QStringLiteral("edit_prompt"), JsonObject{{"name", "tighten"}, {"prompt", "Shorter: {{selection}}"}}),
              Answer(QStringLiteral("Changed Tighten in Orvalin."), false));
    EXPECT_EQ(use("tighten"), Answer(QStringLiteral("Shorter: T"), false));
    ASSERT_EQ(test.tool(QStringLiteral("add_prompt"), JsonObject{{"name", "Fresh"}, {"prompt", "Fresh {{selection}}"}}).second,
              false);
    EXPECT_EQ(use("fresh"), Answer(QStringLiteral("Fresh T"), false));

    // Plays the part of the other program: takes what is on disk, changes one wording and stores
    // it without going through the server. As the copy is read after both writes, it includes
    // Fresh, which must still be found at the end.
    std::vector<Vanel> elsewhere = test.storedVanels();
    for (Vanel& vanel : elsewhere) {
        if (vanel.id == tighten.id)
            vanel.templateText = QStringLiteral("Elsewhere: {{selection}}");
    }
    test.store({general, other}, elsewhere);
    EXPECT_EQ(use("tighten"), Answer(QStringLiteral("Elsewhere: T"), false));
    EXPECT_EQ(use("fresh"), Answer(QStringLiteral("Fresh T"), false));
}

TEST_F(PromptMCPToolsTest, ImprovePromptHandsBackInstructionsAndWritesNothing)
{
    const QByteArray before = test.vanelsFile();
    // The expected text calls the same request function with the stored wording, so this pins the
    // closing instructions and the name in them, not the wording of the request itself.
    EXPECT_EQ(test.tool(QStringLiteral("improve_prompt"), JsonObject{{"name", "Tighten"}}),
              Answer(ImprovePrompt::request(tighten.templateText)
                         + QStringLiteral("\n\nShow the person the improved prompt. Only if they say to keep it, "
                                          "save it with edit_prompt (name: \"Tighten\") to replace this one, or "
                                          "add_prompt to keep both. Do not save it yourself."),
                     false));
    EXPECT_EQ(test.tool(QStringLiteral("improve_prompt"), JsonObject{{"name", "Gone"}}),
              Answer(QStringLiteral("No prompt called Gone. Call list_prompts to see the names."), true));
    EXPECT_EQ(test.vanelsFile(), before);
}

} // namespace
