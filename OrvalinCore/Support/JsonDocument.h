#pragma once

#include "OrvalinCore/Support/JsonElement.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// Parsed JSON text. Parsing is strict: valid UTF-8, one value, nothing after it.
class JsonDocument {
public:
    // Nesting deeper than this is refused instead of followed.
    static constexpr std::size_t maximumDepth = 1024;

    static std::optional<JsonDocument> parse(const QByteArray& text, QString* error = nullptr);

    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    ~JsonDocument();

    JsonElement root() const;

private:
    struct Impl;
    explicit JsonDocument(std::unique_ptr<Impl> impl);
    static std::unique_ptr<Impl>& spareParser();
    std::unique_ptr<Impl> m_impl;
};
