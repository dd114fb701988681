#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <variant>
#include <vector>

// What came back from a server: any status, successful or not.
struct HttpReply {
    int status = 0;
    QByteArray body;
    // The body went past the reply bound; it was cut off and is left empty.
    bool bodyOverBound = false;
    // As received; Qt joins repeated fields, Set-Cookie with line breaks.
    std::vector<std::pair<QByteArray, QByteArray>> headers;
};

// No reply at all: the transfer itself failed.
struct HttpFailure {
    enum class Kind { unreachable, timedOut };
    Kind kind = Kind::unreachable;
    // The network layer's own words, for the log only.
    QString detail;
};

using HttpResult = std::variant<HttpReply, HttpFailure>;
