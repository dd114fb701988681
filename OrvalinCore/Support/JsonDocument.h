#pragma once

#include "OrvalinCore/Support/JsonElement.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// Parsed JSON text. Parsing is strict: valid UTF-8, one value, nothing after it.
class JsonDocument {
public:
    // Nesting deeper than this is refused instead of followed.
    static constexpr std::size_t maximumDepth = 1024;

    static std::optional<JsonDocument> parse(const QByteArray& text, QString* error = nullptr);
    // Whether each thread keeps its parsers, and their buffers, for the next
    // text (at first it does). A program that reads its files once in a
    // while does better to let them go: at 1,000 vanels they hold 9 MB.
    static void keepParsers(bool keeps);

    // Where one value's text lies in a larger text.
    struct Span {
        qsizetype offset = 0;
        qsizetype size = 0;
    };
    // Where each item of a JSON array of objects lies in `text`, found without
    // reading the items' members: none when `text` is not such an array or its
    // own syntax is broken. A span holds its object's text alone, from brace
    // to brace.
    static std::optional<std::vector<Span>> arrayItems(const QByteArray& text);
    // The four bytes JSON reads as space between its tokens.
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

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
