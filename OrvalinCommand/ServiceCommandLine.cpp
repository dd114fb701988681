#include "OrvalinCommand/ServiceCommandLine.h"

namespace {

const QString option = QStringLiteral("--service-text");

} // namespace

std::optional<std::optional<QString>> ServiceCommandLine::requestIn(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // The conditional is itself an optional<QString>, so its nullopt becomes a request without
        // a text, unlike the nullopt at the end, which means no request.
        if (arguments[i] == option)
            return i + 1 < arguments.size() ? std::optional<QString>(arguments[i + 1]) : std::nullopt;
        if (arguments[i].startsWith(option + u'='))
            return std::optional<QString>(arguments[i].mid(option.size() + 1));
    }
    return std::nullopt;
}
