#pragma once

#include "OrvalinCore/Support/JsonValue.h"

#include <QString>
#include <QStringList>

#include <optional>

// Answers AI apps over the Model Context Protocol: one JSON-RPC 2.0 message
// per line in, one compact line out. It keeps nothing between lines.
class PromptMCPServer {
public:
    static const QStringList supportedVersions;
    static const QString instructions;

    explicit PromptMCPServer(QString version);

    // The reply as one line without a line end, or nothing when the message
    // gets none (it has no id).
    std::optional<QString> handle(const QString& line) const;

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
    };

    Answer answer(const QString& method, const JsonValue& params) const;
    JsonValue initialize(const JsonValue& params) const;

    static QString envelope(const JsonValue& id, const Answer& answer);

    QString m_version;
};
