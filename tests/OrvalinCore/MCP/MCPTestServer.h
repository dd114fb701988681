/*
 * Lets a test talk to PromptMCPServer as a client would, without starting a process. A test puts
 * boards and vanels into the temporary store, sends JSON-RPC messages through request or tool, and
 * then reads the store again to see what changed. The server opens its repository through a
 * callback that counts its calls and hands every repository the same decoded files and clock.
 */
#pragma once

#include "OrvalinCore/MCP/PromptMCPServer.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/JsonWriter.h"

#include "tests/Support/ManualClock.h"
#include "tests/Support/TemporaryStore.h"

#include <gtest/gtest.h>

// A server over a temporary store that counts how often it opened the store.
// Like the real program it keeps the files it decoded between requests.
struct MCPTestServer {
    TemporaryStore temporary;
    ManualClock clock;
    DecodedFiles decoded;
    int opened = 0;
    // Declared last because it uses the members above, which must be built before it and outlive
    // it. The callback holds this, so an instance must stay where it was made: in a copy, the
    // server would still use the first one's store and counter.
    PromptMCPServer server{QStringLiteral("2.3.4"),
                           [this] {
                               ++opened;
                               return std::make_unique<VanelRepository>(temporary.store, clock, &decoded);
                           },
                           clock};

    // The timestamps are fixed, so files written from these do not depend on when the test runs.
    static Board board(const QString& name, qint64 sortOrder, bool isDefault = false)
    {
        Board b;
        b.id = QUuid::createUuid();
        b.name = name;
        b.sortOrder = sortOrder;
        b.isDefault = isDefault;
        b.createdAt = b.updatedAt = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);
        return b;
    }

    // Only the id of the board is taken. A vanel inside a group needs its groupID set by the
    // caller.
    static Vanel vanel(const Board& on, const QString& name, const QString& wording, qint64 slot,
                       ActionType action = ActionType::insertTemplate)
    {
        Vanel v;
        v.id = QUuid::createUuid();
        v.boardID = on.id;
        v.name = name;
        v.iconSystemName = QStringLiteral("star");
        v.actionType = action;
        v.templateText = wording;
        v.slot = slot;
        v.createdAt = v.updatedAt = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);
        return v;
    }

    // ASSERT leaves only this function, so after a failed save the calling test still runs on.
    void store(const std::vector<Board>& boards, const std::vector<Vanel>& vanels) const
    {
        ASSERT_FALSE(temporary.store.save(boards, QStringLiteral("boards")));
        ASSERT_FALSE(temporary.store.save(vanels, QStringLiteral("vanels")));
    }

    // A file that cannot be loaded looks the same as an empty list here.
    std::vector<Vanel> storedVanels() const
    {
        return temporary.store.load<std::vector<Vanel>>(QStringLiteral("vanels")).value_or(std::vector<Vanel>{});
    }

    QByteArray vanelsFile() const { return temporary.store.readBytes(QStringLiteral("vanels")).value_or(QByteArray()); }

    // The parsed reply to one request.
    JsonValue request(const QString& method, const JsonValue& params) const
    {
        JsonValue message = JsonObject{{"jsonrpc", "2.0"}, {"id", 1}, {"method", method}, {"params", params}};
        // No reply is a test failure and yields a null value, so callers can go on without a
        // check. EXPECT is used since ASSERT cannot leave a function that returns something.
        const auto reply = server.handle(QString::fromUtf8(JsonWriter::write(message)));
        EXPECT_TRUE(reply);
        return reply ? JsonValue::parse(reply->toUtf8()).value_or(JsonValue()) : JsonValue();
    }

    // The result of a tools/call: its one text and whether it is marked as an error.
    std::pair<QString, bool> tool(const QString& name, const JsonValue& arguments) const
    {
        const JsonValue reply = request(QStringLiteral("tools/call"),
                                        JsonObject{{"name", name}, {"arguments", arguments}});
        const JsonValue* result = reply.member(u"result");
        if (!result) {
            ADD_FAILURE() << "no result";
            return {};
        }
        // Mixing the member with a new empty array makes the conditional yield a temporary, which
        // the const reference keeps alive to the end of the function.
        const JsonArray& content = result->member(u"content") ? result->member(u"content")->array() : JsonArray{};
        EXPECT_EQ(content.size(), 1u);
        // The flag is judged by its presence; when it is there it has to be true, so a reply that
        // spells out false fails the test.
        const bool isError = result->member(u"isError") != nullptr;
        if (isError) {
            EXPECT_EQ(*result->member(u"isError"), JsonValue(true));
        }
        return {content.empty() ? QString() : content.front().stringMember(u"text").value_or(QString()), isError};
    }
};
