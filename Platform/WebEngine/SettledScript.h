#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// The engine hands a script that threw back as an empty value, the same as a
// script whose result is undefined. Run wrapped, a script that completes
// gives a list holding its result and one that throws or does not parse
// gives null, which tells the two apart.
namespace SettledScript {

QString wrapped(const QString& script);
// The script's result from what the wrapped script gave; none when it failed.
std::optional<QVariant> resultOf(const QVariant& wrappedResult);

} // namespace SettledScript
