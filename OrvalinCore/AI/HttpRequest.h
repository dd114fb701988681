#pragma once

#include <QByteArray>
#include <QUrl>

#include <optional>
#include <utility>
#include <vector>

// One HTTP request as the network client sends it, unchanged: everything the
// request needs is decided where it is built.
struct HttpRequest {
    // Replies longer than this are cut off by the client and read as no body.
    static constexpr qsizetype maximumReplyBytes = 16 * 1024 * 1024;

    QByteArray method = "GET";
    QUrl url;
    // In the order they were set; names as written.
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int timeoutSeconds = 60;

    // Sets a header, replacing one of the same name (names compare without case).
    // Line breaks and other control characters are dropped from the value, so an
    // outside text such as an API key cannot add headers of its own.
    void setHeader(const QByteArray& name, const QByteArray& value);
    std::optional<QByteArray> header(const QByteArray& name) const;

    bool operator==(const HttpRequest&) const = default;
};
