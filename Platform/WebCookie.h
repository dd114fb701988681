#pragma once

#include <QString>

// One cookie as a browser engine's cookie store holds it.
struct WebCookie {
    QString name;
    QString value;
    // May start with "." to cover the sub-domains.
    QString domain;
    QString path = QStringLiteral("/");
    bool secure = true;

    bool operator==(const WebCookie&) const = default;
};
