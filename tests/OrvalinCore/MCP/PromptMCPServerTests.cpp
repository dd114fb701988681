/*
 * Sends single lines of JSON to a prompt server and compares the whole reply as text, so codes,
 * messages, ids and the sorted order of keys are all fixed. It covers what happens around the
 * prompts themselves: lines that cannot be read, ids of different kinds, unknown methods, the
 * handshake and the list of tools. Most tests build a table of lines and replies and pass it to
 * one helper, which runs them in order on a single server and finally checks that the store was
 * not opened.
 */
#include "tests/OrvalinCore/MCP/MCPTestServer.h"

namespace {

// A reply of nullopt means that the server must stay silent, which is not the same as an empty
// reply.
struct Exchange {
    QString line;
    std::optional<QString> reply;
};

// None of these messages opens the store.
void expectReplies(const std::vector<Exchange>& exchanges)
{
    MCPTestServer test;
    // Being const, the server can only be asked through calls that leave it const, so an exchange
    // does not set up the next one.
    const PromptMCPServer& server = test.server;
    for (const Exchange& e : exchanges) {
        // Cut to 80 characters because one of the lines is 4000 long and would bury the message of
        // a failure.
        SCOPED_TRACE(e.line.left(80).toStdString());
        const auto reply = server.handle(e.line);
        // Compares the optionals themselves, so an unexpected reply and a missing one both fail,
        // without a separate check.
        EXPECT_EQ(reply, e.reply);
        if (reply) {
            // Messages are separated by line breaks, so one inside a reply would split it in two;
            // breaks within texts have to be escaped.
            EXPECT_FALSE(reply->contains(u'\n'));
        }
    }
    // Checked after the whole table: one exchange that opened the store would fail the test,
    // though not say which it was.
    EXPECT_EQ(test.opened, 0);
}

// The id is null because a line that could not be read has no id to send back.
const QString notJSON = QStringLiteral(
    R"({"error":{"code":-32700,"message":"That was not JSON."},"id":null,"jsonrpc":"2.0"})");

TEST(PromptMCPServerTest, LinesThatAreNotAJSONObjectGetAParseError)
{
    std::vector<Exchange> exchanges;
    // Some of these are valid JSON but no object, such as 5, null or an array holding a good
    // request, so batches are turned down too. Others are cut short, have a second object after
    // the first or use single quotes.
    for (const char* line : {"", " ", "[]", R"([{"jsonrpc":"2.0","id":1,"method":"ping"}])", "5", "null",
                             R"("ping")", R"({"id":1,"method":"ping")", R"({"id":1} {"id":2})",
                             "{'id':1}"})
        exchanges.push_back({QString::fromUtf8(line), notJSON});
    // Two thousand nested arrays must end in the same plain error and not in a crash from reading
    // too deep.
    exchanges.push_back({QString(2000, u'[') + QString(2000, u']'), notJSON});
    expectReplies(exchanges);
}

// Read as UTF-8 as it came: replacing bad bytes would change an id or save a
// prompt that is not what the client sent.
TEST(PromptMCPServerTest, LinesThatAreNotUTF8GetAParseErrorAndRunNothing)
{
    // Does not use the helper, since that takes a QString, and turning these bytes into one would
    // already replace the bad ones.
    MCPTestServer test;
    // The byte e9 starts a longer sequence that does not follow, ed a0 80 encodes half of a
    // surrogate pair, and ff occurs nowhere in UTF-8. The bad bytes stand in an id, in a name to
    // be saved, in a member nobody reads and after a complete object, so the whole line has to be
    // checked before any of it is used.
    const QByteArray lines[] = {
        QByteArray(R"({"jsonrpc":"2.0","id":"caf)") + '\xe9' + R"(","method":"ping"})",
        QByteArray(R"({"id":1,"method":"tools/call","params":{"name":"add_prompt","arguments":)")
            + R"({"name":"Caf)" + '\xe9' + R"(","prompt":"Do it"}}})",
        QByteArray(R"({"id":1,"method":"ping","x":")") + "\xed\xa0\x80" + R"("})",
        QByteArray(R"({"id":1,"method":"ping"})") + "\xff",
    };
    for (const QByteArray& line : lines) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_EQ(test.server.reply(line), notJSON.toUtf8());
    }
    EXPECT_EQ(test.opened, 0);
    // One of the lines asks to add a prompt; no vanels file may exist afterwards.
    EXPECT_FALSE(test.temporary.store.readBytes(QStringLiteral("vanels")));
}

TEST(PromptMCPServerTest, MessagesWithoutAnIdGetNoReply)
{
    // Silence holds for requests that would otherwise be answered and for an empty object. The
    // helper also shows that add_prompt without an id does not get as far as the store.
    expectReplies({
        {QStringLiteral(R"({"jsonrpc":"2.0","method":"notifications/initialized"})"), std::nullopt},
        {QStringLiteral(R"({"jsonrpc":"2.0","method":"initialize","params":{}})"), std::nullopt},
        {QStringLiteral(R"({"jsonrpc":"2.0","method":"tools/call","params":{"name":"add_prompt"}})"), std::nullopt},
        {QStringLiteral(R"({})"), std::nullopt},
    });
}

TEST(PromptMCPServerTest, EchoesStringNumberAndNullIds)
{
    // An id of null is still an id and gets a reply, unlike one left out. The last number is 2^53
    // + 1, which a double cannot hold: read as one it would come back ending in 2 and not in 3.
    const char* ids[] = {"null", "0", "7", "-3", "1.5", R"("")", R"("abc")", R"("ü/😀")",
                         "9007199254740993"};
    std::vector<Exchange> exchanges;
    for (const char* id : ids) {
        const QString text = QString::fromUtf8(id);
        exchanges.push_back({QStringLiteral(R"({"jsonrpc":"2.0","id":%1,"method":"ping"})").arg(text),
                             QStringLiteral(R"({"id":%1,"jsonrpc":"2.0","result":{}})").arg(text)});
    }
    expectReplies(exchanges);
}

// Nothing is run for such a request, whatever its method asks.
TEST(PromptMCPServerTest, IdsOfAnyOtherKindAreAnInvalidRequest)
{
    // The reply has a null id, because the one sent is of a kind that may not be echoed.
    const QString invalid = QStringLiteral(
        R"({"error":{"code":-32600,"message":"Invalid Request: an id is a string, a number or null."},)"
        R"("id":null,"jsonrpc":"2.0"})");
    std::vector<Exchange> exchanges;
    for (const char* id : {"true", "false", "{}", "[]", R"({"a":[1,{"b":null}]})", "[1,2]"}) {
        const QString text = QString::fromUtf8(id);
        exchanges.push_back({QStringLiteral(R"({"jsonrpc":"2.0","id":%1,"method":"ping"})").arg(text), invalid});
        // The same id on a call that would save a prompt. The store staying closed shows that the
        // id is checked before the method is run.
        exchanges.push_back({QStringLiteral(R"({"jsonrpc":"2.0","id":%1,"method":"tools/call",)"
                                            R"("params":{"name":"add_prompt","arguments":{"name":"A","prompt":"B"}}})")
                                 .arg(text),
                             invalid});
    }
    expectReplies(exchanges);
}

TEST(PromptMCPServerTest, EchoesIntegerIdsBeyondSixtyFourBitsAsSent)
{
    // These lie just outside what 64 bits hold or at the edge: 2^63 is one too many for a signed
    // number, 2^64 - 1 is the largest unsigned one, 2^64 is one past it, and the negative one is
    // one below the signed minimum.
    const char* ids[] = {"9223372036854775808", "18446744073709551615", "18446744073709551616",
                         "-9223372036854775809", "123456789012345678901234567890"};
    std::vector<Exchange> exchanges;
    for (const char* id : ids) {
        const QString text = QString::fromUtf8(id);
        exchanges.push_back({QStringLiteral(R"({"jsonrpc":"2.0","id":%1,"method":"ping"})").arg(text),
                             QStringLiteral(R"({"id":%1,"jsonrpc":"2.0","result":{}})").arg(text)});
        // Errors must echo such an id as well, and a huge number elsewhere in the message must not
        // make the line unreadable.
        exchanges.push_back({QStringLiteral(R"({"id":%1,"method":"nope","params":{"n":99999999999999999999999}})").arg(text),
                             QStringLiteral(R"({"error":{"code":-32601,"message":"Orvalin does not know nope."},)"
                                            R"("id":%1,"jsonrpc":"2.0"})").arg(text)});
    }
    // A string that could be taken for a mended number leaves the line unread.
    exchanges.push_back({QStringLiteral(R"({"id":123456789012345678901234567890,"method":"ping","x":"\u00000"})"),
                         notJSON});
    expectReplies(exchanges);
}

// A client that cut a text in the middle of an emoji still gets its answer.
TEST(PromptMCPServerTest, ReadsEscapedLoneSurrogatesAsReplacementCharacters)
{
    const QString unknown = QStringLiteral(
        R"({"error":{"code":-32601,"message":"Orvalin does not know %1."},"id":1,"jsonrpc":"2.0"})");
    const QString replacement(QChar(0xFFFD));
    // A half on its own becomes one U+FFFD, before or after other text, while a proper pair next
    // to it stays an emoji. In the id, the escape after the lone half is an ordinary A and must
    // not be swallowed with it. In the last line the backslash is itself escaped, so ud83d is
    // plain text and nothing is replaced.
    expectReplies({
        {QStringLiteral(R"({"id":1,"method":"ab\ud83d"})"), unknown.arg(QStringLiteral("ab") + replacement)},
        {QStringLiteral(R"({"id":1,"method":"\udc00\ud83d\ude00"})"),
         unknown.arg(replacement + QStringLiteral("😀"))},
        {QStringLiteral(R"({"id":"x\ud83d\u0041","method":"ping"})"),
         QStringLiteral(R"({"id":"x)") + replacement + QStringLiteral(R"(A","jsonrpc":"2.0","result":{}})")},
        {QStringLiteral(R"({"id":1,"method":"ab\\ud83d"})"), unknown.arg(QStringLiteral(R"(ab\\ud83d)"))},
    });
}

TEST(PromptMCPServerTest, OfARepeatedKeyTheLastCounts)
{
    // Both keys are repeated: the reply has id 2, and ping is run where the first method would
    // have given an error.
    expectReplies({
        {QStringLiteral(R"({"id":1,"id":2,"method":"nope","method":"ping"})"),
         QStringLiteral(R"({"id":2,"jsonrpc":"2.0","result":{}})")},
    });
}

TEST(PromptMCPServerTest, UnknownMethodsAreNamedInTheError)
{
    const QString unknown = QStringLiteral(
        R"({"error":{"code":-32601,"message":"Orvalin does not know %1."},"id":1,"jsonrpc":"2.0"})");
    // Method names are matched by case, so Ping is unknown. A method that is a number or is left
    // out is named as empty text, and quotes and line breaks in a name are escaped again in the
    // message.
    expectReplies({
        {QStringLiteral(R"({"id":1,"method":"resources/list"})"), unknown.arg(QStringLiteral("resources/list"))},
        {QStringLiteral(R"({"id":1,"method":"Ping"})"), unknown.arg(QStringLiteral("Ping"))},
        {QStringLiteral(R"({"id":1,"method":5})"), unknown.arg(QString())},
        {QStringLiteral(R"({"id":1})"), unknown.arg(QString())},
        {QStringLiteral(R"({"id":1,"method":"a\"b\nc/ñ"})"), unknown.arg(QStringLiteral(R"(a\"b\nc/ñ)"))},
    });
}

TEST(PromptMCPServerTest, InitializeChoosesASupportedVersion)
{
    // Only the protocol version differs between the replies, so it is the one gap in the text.
    const QString reply = QStringLiteral(
        R"({"id":1,"jsonrpc":"2.0","result":{"capabilities":{"prompts":{"listChanged":false},)"
        R"("tools":{"listChanged":false}},"instructions":"These are the person's own saved prompts )"
        R"(from Orvalin. Call list_prompts to see them, then use_prompt with a prompt's name and the )"
        R"(text to work on, and follow the prompt you get back. Call improve_prompt with a prompt's )"
        R"(name to get a rewritten version to show the person, and save it only if they ask.",)"
        R"("protocolVersion":"%1","serverInfo":{"name":"orvalin","title":"Orvalin","version":"2.3.4"}}})");
    const QString newest = QStringLiteral("2025-06-18");
    // A version the server supports is given back as asked. Anything else gets the newest: a later
    // or earlier date, a number, a date with a space in front, params that are an array, or no
    // version at all.
    const std::pair<const char*, QString> cases[] = {
        {R"({"protocolVersion":"2025-06-18"})", newest},
        {R"({"protocolVersion":"2025-03-26"})", QStringLiteral("2025-03-26")},
        {R"({"protocolVersion":"2024-11-05"})", QStringLiteral("2024-11-05")},
        {R"({"protocolVersion":"2099-01-01"})", newest},
        {R"({"protocolVersion":"2024-10-07"})", newest},
        {R"({"protocolVersion":20250326})", newest},
        {R"({"protocolVersion":" 2025-03-26"})", newest},
        {R"({})", newest},
        {R"(["2025-03-26"])", newest},
        {nullptr, newest},
    };
    std::vector<Exchange> exchanges;
    for (const auto& [params, version] : cases) {
        // A null pointer leaves params out altogether, which is a different case from sending an
        // empty object.
        const QString member = params ? QStringLiteral(R"(,"params":)") + QString::fromUtf8(params) : QString();
        exchanges.push_back({QStringLiteral(R"({"jsonrpc":"2.0","id":1,"method":"initialize"%1})").arg(member),
                             reply.arg(version)});
    }
    // The envelope's version is not checked, and a second initialize is answered like the first.
    exchanges.push_back({QStringLiteral(R"({"jsonrpc":"1.0","id":1,"method":"initialize"})"), reply.arg(newest)});
    exchanges.push_back({QStringLiteral(R"({"id":1,"method":"initialize"})"), reply.arg(newest)});
    expectReplies(exchanges);
}

TEST(PromptMCPServerTest, ListsTheFiveToolsWordForWord)
{
    // The texts are compared in full because a client relies on them to choose a tool and fill its
    // arguments. The string is split across lines, so a space at the end of a piece belongs to the
    // text.
    const QString tools = QStringLiteral(
        R"({"id":"t","jsonrpc":"2.0","result":{"tools":[)"
        R"({"description":"Lists the person's saved Orvalin prompts by name, with the first line of each.",)"
        R"("inputSchema":{"properties":{},"type":"object"},"name":"list_prompts","title":"List prompts"},)"
        R"({"description":"Saves a new prompt in Orvalin, with the person's vanels. Only when the person asks )"
        R"(to save one. {{selection}} in the wording is replaced by the text it works on.",)"
        R"("inputSchema":{"properties":{"name":{"description":"A short name for the vanel, like Tighten",)"
        R"("type":"string"},"prompt":{"description":"The prompt's wording","type":"string"}},)"
        R"("required":["name","prompt"],"type":"object"},"name":"add_prompt","title":"Save a new prompt"},)"
        R"({"description":"Renames one of the person's prompts or changes its wording. Only when the person asks.",)"
        R"("inputSchema":{"properties":{"name":{"description":"The prompt's current name, as list_prompts )"
        R"(gives it","type":"string"},"new_name":{"description":"A new name, if it is being renamed",)"
        R"("type":"string"},"prompt":{"description":"New wording, if it is changing","type":"string"}},)"
        R"("required":["name"],"type":"object"},"name":"edit_prompt","title":"Change a prompt"},)"
        R"({"description":"Fills one of the person's saved prompts with the text to work on and returns the )"
        R"(finished prompt to follow.","inputSchema":{"properties":{"name":{"description":"The prompt's )"
        R"(name, as list_prompts gives it","type":"string"},"text":{"description":"The text the prompt )"
        R"(works on","type":"string"}},"required":["name"],"type":"object"},"name":"use_prompt",)"
        R"("title":"Use a prompt"},)"
        R"({"description":"Gets one of the person's saved prompts and instructions for rewriting it more )"
        R"(clearly. Show the improved prompt to the person, then only if they say so, save it with )"
        R"(edit_prompt to replace it or add_prompt to keep both.","inputSchema":{"properties":{"name":)"
        R"({"description":"The prompt's name, as list_prompts gives it","type":"string"}},)"
        R"("required":["name"],"type":"object"},"name":"improve_prompt","title":"Improve a prompt"}]}})");
    // The params are a number here and must be ignored, since this method takes nothing from them.
    expectReplies({{QStringLiteral(R"({"jsonrpc":"2.0","id":"t","method":"tools/list","params":5})"), tools}});
}

} // namespace
