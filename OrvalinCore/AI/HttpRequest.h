#pragma once

#include <QByteArray>
#include <QUrl>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

// One HTTP request as the network client sends it, unchanged: everything the
// request needs is decided where it is built.
struct HttpRequest {
    // Replies longer than this are cut off by the client and read as no body.
    static constexpr qsizetype maximumReplyBytes = 16 * 1024 * 1024;
    // The whole exchange, redirects included, may take this many time-outs:
    // a server that sends a byte now and then never holds a request longer.
    static constexpr int deadlineInTimeouts = 3;

    QByteArray method = "GET";
    QUrl url;
    // In the order they were set; names as written.
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // The longest wait for the server, each time the client waits for it.
    int timeoutSeconds = 60;
    // The most of a reply's body taken, however it is sent; a service whose
    // answers are smaller sets a smaller bound.
    qsizetype replyBound = maximumReplyBytes;

    // By then the request has ended, answered or not.
    int deadlineSeconds() const { return std::max(1, timeoutSeconds) * deadlineInTimeouts; }

    // Sets a header, replacing one of the same name (names compare without case).
    // Line breaks and other control characters are dropped from the value, so an
    // outside text such as an API key cannot add headers of its own.
    void setHeader(const QByteArray& name, const QByteArray& value);
    std::optional<QByteArray> header(const QByteArray& name) const;

    bool operator==(const HttpRequest&) const = default;
};
