// Lines from AI apps to the MCP server: every line is answered with one JSON
// object (or with nothing, for a notification), and the store it edits stays
// readable by every program.
#include "OrvalinCore/MCP/PromptMCPServer.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/JsonTextMend.h"
#include "OrvalinCore/Support/JsonValue.h"
#include "fuzz/FixedClock.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/StoreReadable.h"

namespace {

// JSON as the protocol allows it: integers of any length, which the strict
// reader refuses, stand in for ids.
std::optional<JsonValue> readLeniently(const QByteArray& text, bool* mended = nullptr)
{
    const auto mendedText = JsonTextMend::mend(text);
    if (mended)
        *mended = mendedText.has_value();
    return JsonValue::parse(mendedText ? mendedText->text : text);
}

void checkReply(const QByteArray& line, const std::optional<QByteArray>& reply)
{
    bool lineMended = false;
    const auto request = readLeniently(line, &lineMended);
    const JsonValue* id = request ? request->member(u"id") : nullptr;
    const bool notification = request && request->isObject() && !id;
    fuzzCheck(reply.has_value() != notification, "a reply exactly when the line is no notification", line);
    if (!reply)
        return;
    const auto answer = readLeniently(*reply);
    fuzzCheck(answer.has_value(), "the reply is JSON", *reply);
    fuzzCheck(answer->isObject() && answer->stringMember(u"jsonrpc") == QStringLiteral("2.0"),
              "the reply is a JSON-RPC object", *reply);
    fuzzCheck((answer->member(u"result") != nullptr) != (answer->member(u"error") != nullptr),
              "the reply holds a result or an error", *reply);
    if (id && id->isString() && !lineMended)
        fuzzCheck(*answer->member(u"id") == *id, "the reply carries the request's id", *reply);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzFolder folder;
    static const FixedClock clock;
    const JSONFileStore store(folder.emptied());
    DecodedFiles decoded;
    const PromptMCPServer server(QStringLiteral("1.0.0"), [&] {
        return std::make_unique<VanelRepository>(store, clock, &decoded);
    }, clock);

    const FuzzInput input(data, size);
    const QByteArray text = input.rest();
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        checkReply(line, server.reply(line));
    }
    checkStoreReadable(store, clock, "the store reads after the lines");
    return 0;
}
