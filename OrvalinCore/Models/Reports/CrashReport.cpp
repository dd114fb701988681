/*
 * Turns a report into its JSON upload body and into the plain text the user reads before sending.
 * Both start from the same members, but the text is laid out by hand, so a field added to the JSON
 * record appears there only when asShown() gets a line for it. The helpers at the top format the
 * date and the screenshot size for that text.
 */
#include "OrvalinCore/Models/Reports/CrashReport.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The locale's date with the month abbreviated and no weekday, between its
// short and long forms.
QString mediumDateFormat(const QLocale& locale)
{
    // In US English "dddd, MMMM d, yyyy" becomes "MMM d, yyyy". Where the weekday comes last, its
    // removal can leave a space at the end, hence the trim.
    QString format = locale.dateFormat(QLocale::LongFormat);
    static const QRegularExpression weekday(QStringLiteral("d{4}[,.]?\\s*"));
    format.remove(weekday);
    format.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    return format.trimmed();
}

QString shownDate(const QDateTime& date)
{
    // Made once: the locale of the session does not change while it runs.
    static const QLocale locale;
    static const QString dateFormat = mediumDateFormat(locale);
    const QDateTime local = date.toLocalTime();
    return locale.toString(local.date(), dateFormat) + QStringLiteral(", ")
        + locale.toString(local.time(), QLocale::ShortFormat);
}

qint64 kilobytesOfBase64(const QString& base64)
{
    // Four Base64 characters carry three bytes, so kilobytes are size * 3 / (4 * 1024).
    // Multiplying first keeps the precision; the result rounds down, so 4096 characters give 3 and
    // 1000 give 0.
    return static_cast<qint64>(base64.size()) * 3 / 4096;
}

} // namespace

const JsonRecord<CrashReport::Screenshot>& CrashReport::Screenshot::jsonRecord()
{
    static const JsonRecord<Screenshot> record = JsonRecord<Screenshot>()
        .field("mime", &Screenshot::mime)
        .field("base64", &Screenshot::base64);
    return record;
}

const JsonRecord<CrashReport>& CrashReport::jsonRecord()
{
    static const JsonRecord<CrashReport> record = JsonRecord<CrashReport>()
        .field("platform", &CrashReport::platform)
        .field("appVersion", &CrashReport::appVersion)
        .field("build", &CrashReport::build)
        .field("system", &CrashReport::system)
        .field("occurredAt", &CrashReport::occurredAt)
        .field("summary", &CrashReport::summary)
        .field("stack", &CrashReport::stack)
        .field("notes", &CrashReport::notes)
        .field("email", &CrashReport::email)
        .field("screenshot", &CrashReport::screenshot)
        .field("kind", &CrashReport::kind);
    return record;
}

QByteArray CrashReport::encodeBody(const CrashReport& report)
{
    return Json::encode(report);
}

QString CrashReport::asShown() const
{
    // Kind and account lines appear only when set, while notes and screenshot always get a line,
    // so the user can see that nothing was added.
    QStringList lines;
    if (kind)
        lines << QStringLiteral("Kind: ") + *kind;
    lines << QStringLiteral("Platform: ") + platform;
    lines << QStringLiteral("App version: ") + appVersion + QStringLiteral(" (") + build + u')';
    lines << QStringLiteral("System: ") + system;
    lines << QStringLiteral("When: ") + shownDate(occurredAt);
    lines << QStringLiteral("What happened: ") + summary;
    if (email)
        lines << QStringLiteral("Account: ") + *email;
    lines << QString();
    lines << QStringLiteral("Notes: ")
            + (notes && !notes->isEmpty() ? *notes : QStringLiteral("(none)"));
    lines << QString();
    if (screenshot) {
        // Only the size and type stand in the text, not the image data.
        lines << QStringLiteral("Screenshot: attached, ")
                + QString::number(kilobytesOfBase64(screenshot->base64))
                + QStringLiteral(" KB, ") + screenshot->mime;
    } else {
        lines << QStringLiteral("Screenshot: (none)");
    }
    // An empty stack is treated like an absent one, so the heading never stands without frames
    // below it.
    if (stack && !stack->empty()) {
        lines << QString() << QStringLiteral("Where it happened:");
        for (const QString& frame : *stack)
            lines << QStringLiteral("  ") + frame;
    }
    return lines.join(u'\n');
}
