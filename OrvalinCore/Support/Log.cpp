#include "OrvalinCore/Support/Log.h"

#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <unistd.h>

bool Log::enabledBy(const std::optional<QByteArray>& debugSetting)
{
    return debugSetting == QByteArray("1");
}

bool Log::isEnabled()
{
    static const bool enabled = [] {
        const char* setting = std::getenv("ORVALIN_DEBUG");
        return enabledBy(setting ? std::optional<QByteArray>(setting) : std::nullopt);
    }();
    return enabled;
}

namespace {

Log::Tap& logTap()
{
    static Log::Tap installed;
    return installed;
}

// "%.1f" in the C locale: the user's locale could otherwise write a decimal comma.
QByteArray formatted(double value)
{
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    const locale_t previous = uselocale(cLocale);
    char number[400];
    std::snprintf(number, sizeof number, "%.1f", value);
    uselocale(previous);
    return number;
}

} // namespace

QByteArray Log::line(const QString& name, const Values& values)
{
    QByteArray result = "[orvalin] " + name.toUtf8();
    // std::map keeps the keys sorted, so the pairs come out in key order.
    for (const auto& [key, value] : values) {
        result += ' ' + key.toUtf8() + '=' + formatted(value);
    }
    return result + '\n';
}

void Log::setTap(Tap tap)
{
    logTap() = std::move(tap);
}

void Log::warning(const QString& sentence)
{
    const QByteArray text = "[orvalin] " + sentence.toUtf8() + '\n';
    if (logTap())
        logTap()(text);
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text.constData(),
                                                     static_cast<size_t>(text.size()));
}

void Log::event(const QString& name, const Values& values)
{
    if (!isEnabled() && !logTap())
        return;
    const QByteArray text = line(name, values);
    if (logTap())
        logTap()(text);
    if (!isEnabled())
        return;
    // One unbuffered write, so that lines of concurrent writers never interleave.
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text.constData(),
                                                     static_cast<size_t>(text.size()));
}
