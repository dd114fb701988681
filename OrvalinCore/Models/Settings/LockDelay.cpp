/*
 * Decides whether an unlock still holds and words the choices of delay. Both forms of
 * stillUnlocked end in the one that takes an elapsed time, which compares it with the grace from
 * seconds.
 */
#include "OrvalinCore/Models/Settings/LockDelay.h"
#include "OrvalinCore/Support/UnicodeText.h"

#include <QCoreApplication>
#include <QLocale>

// Nothing means no time limit, which differs from 0, where no time is granted at all.
std::optional<double> seconds(LockDelay delay)
{
    switch (delay) {
    case LockDelay::immediately: return 0;
    case LockDelay::afterAMinute: return 60;
    case LockDelay::afterFiveMinutes: return 300;
    case LockDelay::afterAnHour: return 3600;
    case LockDelay::whenIQuit: return std::nullopt;
    }
    return std::nullopt;
}

QString label(LockDelay delay)
{
    switch (delay) {
    case LockDelay::immediately: return QCoreApplication::translate("LockDelay", "every time", "Completes \"Ask again ...\"");
    case LockDelay::afterAMinute: return QCoreApplication::translate("LockDelay", "after a minute", "Completes \"Ask again ...\"");
    case LockDelay::afterFiveMinutes:
        return QCoreApplication::translate("LockDelay", "after five minutes", "Completes \"Ask again ...\"");
    case LockDelay::afterAnHour: return QCoreApplication::translate("LockDelay", "after an hour", "Completes \"Ask again ...\"");
    case LockDelay::whenIQuit:
        return QCoreApplication::translate("LockDelay", "when I quit Orvalin", "Completes \"Ask again ...\"");
    }
    return {};
}

bool stillUnlocked(LockDelay delay, const std::optional<QDateTime>& since, const QDateTime& now)
{
    if (!since)
        return false;
    return stillUnlocked(delay, std::chrono::milliseconds(since->msecsTo(now)));
}

bool stillUnlocked(LockDelay delay, std::optional<std::chrono::milliseconds> elapsed)
{
    if (!elapsed)
        return false;
    // Answered before the comparison below, because a negative elapsed time would be less than 0
    // and count as unlocked.
    if (delay == LockDelay::immediately)
        return false;
    const auto grace = seconds(delay);
    if (!grace)
        return true;
    // The end is exclusive: after a minute, 59,999 ms gives 59.999 and still holds, while 60,000
    // ms does not.
    return double(elapsed->count()) / 1000.0 < *grace;
}

QString capitalized(const QString& text)
{
    // The first user-perceived character, so that a letter with a combining
    // mark is upper-cased whole.
    const QString first = UnicodeText::prefix(text, 1);
    // The rest starts after the original first character, so it stays right even when upper-casing
    // changes that character's length.
    return QLocale().toUpper(first) + text.mid(first.size());
}
