#pragma once

#include "OrvalinCore/MCP/PromptCatalogue.h"
#include "OrvalinCore/Storage/StoreFileError.h"
#include "OrvalinCore/Support/Clock.h"
#include "OrvalinCore/Support/JsonValue.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class VanelRepository;

// Answers AI apps over the Model Context Protocol: one JSON-RPC 2.0 message
// per line in, one compact line out. It keeps nothing between lines: every
// request that touches vanels gets a repository freshly built from the store,
// so it always sees what the app wrote last.
class PromptMCPServer {
public:
    using RepositoryFactory = std::function<std::unique_ptr<VanelRepository>()>;

    static const QStringList supportedVersions;
    static const QString instructions;

    PromptMCPServer(QString version, RepositoryFactory repository, const Clock& clock = Clock::system());

    // The reply as one line without a line end, or nothing when the message
    // gets none (it has no id).
    std::optional<QString> handle(const QString& line) const;
    // The same for a line as it came, in UTF-8; a line that is not valid UTF-8
    // is not JSON. The reply is UTF-8 too.
    std::optional<QByteArray> reply(const QByteArray& line) const;

    // A reply in pieces that make one line when put one after the other: a
    // long list kept between requests goes out as it is kept, never copied
    // into its envelope.
    struct WrittenReply {
        QByteArray head;
        QByteArray body;
        QByteArray tail;

        QByteArray joined() const { return head + body + tail; }
    };
    std::optional<WrittenReply> writtenReply(const QByteArray& line) const;

    // The five tools offered for tools/list, in their order.
    static const JsonArray& tools();

private:
    struct Error {
        int code;
        QString message;
    };
    struct Answer {
        std::optional<JsonValue> result;
        Error error;
        // A result already written as compact JSON with sorted keys: a long
        // list costs far more to build as a tree than to write.
        std::optional<QByteArray> writtenResult = std::nullopt;
    };

    Answer answer(const QString& method, const JsonValue& params) const;
    JsonValue initialize(const JsonValue& params) const;

    Answer callTool(const QString& name, const JsonValue& arguments) const;
    Answer listPrompts(const VanelRepository& repository) const;
    JsonValue usePrompt(const QString& name, const QString& text, const VanelRepository& repository) const;
    JsonValue addPrompt(const QString& name, const QString& wording, VanelRepository& repository) const;
    JsonValue editPrompt(const JsonValue& arguments, VanelRepository& repository) const;
    JsonValue improvePrompt(const QString& name, const VanelRepository& repository) const;
    static JsonValue text(const QString& answer, bool isError = false);
    static QString wordingMistake(const Vanel& vanel);
    static JsonValue notSaved(const QString& name, StoreFileError failure);

    Answer promptList() const;
    Answer prompt(const JsonValue& params) const;
    // While the store's vanels or boards do not read, what it holds is not
    // known: nothing is listed, used or written, and this says why.
    static std::optional<QString> unreadableStore(const VanelRepository& repository);

    static WrittenReply envelope(const JsonValue& id, Answer answer);

    QString m_version;
    RepositoryFactory m_repository;
    const Clock& m_clock;
};
