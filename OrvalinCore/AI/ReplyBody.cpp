/*
 * Parses a reply and reads typed values out of it, where a missing member or a wrong type gives
 * nothing.
 */
#include "OrvalinCore/AI/ReplyBody.h"

#include "OrvalinCore/AI/HttpRequest.h"

#include <algorithm>

namespace ReplyBody {

std::optional<JsonDocument> parse(const QByteArray& body)
{
    // Measured before parsing, against the general limit and not the smaller replyBound a request
    // may carry.
    if (body.size() > HttpRequest::maximumReplyBytes)
        return std::nullopt;
    return JsonDocument::parse(body);
}

std::optional<QString> text(const JsonElement& object, std::string_view key)
{
    const auto value = object.member(key);
    return value ? value->toString() : std::nullopt;
}

std::optional<JsonElement> object(const JsonElement& parent, std::string_view key)
{
    auto value = parent.member(key);
    if (!value || !value->isObject())
        return std::nullopt;
    return value;
}

std::optional<std::vector<JsonElement>> objects(const std::optional<JsonElement>& value)
{
    if (!value || !value->isArray())
        return std::nullopt;
    auto elements = value->elements();
    // An empty array passes this test and gives an empty list, which is not the same as nothing.
    if (!std::all_of(elements.begin(), elements.end(),
                     [](const JsonElement& e) { return e.isObject(); }))
        return std::nullopt;
    return elements;
}

} // namespace ReplyBody
