#include "OrvalinCore/AI/HttpRequest.h"

namespace {
QByteArray withoutControlCharacters(const QByteArray& value)
{
    QByteArray result;
    result.reserve(value.size());
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f)
            result.append(c);
    }
    return result;
}
} // namespace

void HttpRequest::setHeader(const QByteArray& name, const QByteArray& value)
{
    const QByteArray clean = withoutControlCharacters(value);
    for (auto& [existing, existingValue] : headers) {
        if (existing.compare(name, Qt::CaseInsensitive) == 0) {
            existingValue = clean;
            return;
        }
    }
    headers.emplace_back(name, clean);
}

std::optional<QByteArray> HttpRequest::header(const QByteArray& name) const
{
    for (const auto& [existing, value] : headers) {
        if (existing.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}
