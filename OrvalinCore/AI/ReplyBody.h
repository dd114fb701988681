#pragma once

#include "OrvalinCore/Support/JsonDocument.h"
#include "OrvalinCore/Support/JsonElement.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>
#include <vector>

// Reading the bodies of outside services' replies, which may have any shape.
namespace ReplyBody {

// A body over the reply bound, or one that is not JSON, gives nothing.
std::optional<JsonDocument> parse(const QByteArray& body);

// The member's text; nothing when it is missing or not text.
std::optional<QString> text(const JsonElement& object, std::string_view key);

// The member when it is an object; nothing when it is missing or anything else.
std::optional<JsonElement> object(const JsonElement& parent, std::string_view key);

// The elements of an array in which every element is an object; nothing for
// anything else, so one stray element counts the whole array as missing.
std::optional<std::vector<JsonElement>> objects(const std::optional<JsonElement>& value);

} // namespace ReplyBody
