/*
 * Keeps a request's headers as an ordered list and finds them by name without case. Both methods
 * share one search, so setting a name again keeps its first place and spelling and changes only
 * the value.
 */
#include "OrvalinCore/AI/HttpRequest.h"

#include <algorithm>

namespace {
QByteArray withoutControlCharacters(const QByteArray& value)
{
    QByteArray result;
    result.reserve(value.size());
    for (const char c : value) {
        // The unsigned cast keeps bytes from 0x80 up, which a signed char would make negative, so
        // UTF-8 text passes. A tab is dropped with the other bytes below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f)
            result.append(c);
    }
    return result;
}

// The header of that name, compared without case; end() when there is none.
template <class Headers>
auto findHeader(Headers& headers, const QByteArray& name)
{
    return std::find_if(headers.begin(), headers.end(), [&](const auto& header) {
        return header.first.compare(name, Qt::CaseInsensitive) == 0;
    });
}
} // namespace

void HttpRequest::setHeader(const QByteArray& name, const QByteArray& value)
{
    const QByteArray clean = withoutControlCharacters(value);
    if (const auto existing = findHeader(headers, name); existing != headers.end())
        existing->second = clean;
    else
        headers.emplace_back(name, clean);
}

std::optional<QByteArray> HttpRequest::header(const QByteArray& name) const
{
    if (const auto existing = findHeader(headers, name); existing != headers.end())
        return existing->second;
    return std::nullopt;
}
