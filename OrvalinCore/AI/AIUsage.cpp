/*
 * Reads plan-usage documents into windows and status documents into a ServiceStatus or one line of
 * trouble, and works out how a flower's vanels shrink. Both plan readers share readWindows() and
 * differ in member names and in how a reset time is written. status() and troubleLine() tell two
 * document shapes apart by the root: an array is a list of incidents, an object a summary with
 * "status" and perhaps "incidents".
 */
#include "OrvalinCore/AI/AIUsage.h"

#include "OrvalinCore/AI/ReplyBody.h"
#include "OrvalinCore/Support/IsoDate.h"

#include <QRegularExpression>

#include <cmath>

namespace {

using Span = UsageWindow::Span;

// 9999-12-31T23:59:59Z: a reset time past it is no time a service means.
constexpr double latestResetSeconds = 253402300799.0;

// A JSON number, or a text that is wholly a decimal number. Non-finite values
// ("nan", "inf", an overflowing exponent) are no number.
std::optional<double> readNumber(const std::optional<JsonElement>& value)
{
    if (!value)
        return std::nullopt;
    // A real JSON number is decided here; a non-finite one is not tried again as text.
    if (const auto number = value->toDouble())
        return std::isfinite(*number) ? number : std::nullopt;
    const auto text = value->toString();
    if (!text)
        return std::nullopt;
    static const QRegularExpression decimal(
        QStringLiteral("\\A[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?\\z"));
    if (!decimal.match(*text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double number = text->toDouble(&ok);
    // "1e999" fits the pattern but is too large for a double, so it is stopped here.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// An internet date-time with a fraction of a second, else one without.
std::optional<QDateTime> readResetText(const QString& text)
{
    // Checks only characters and lengths. Whether the parts form a real time is left to
    // IsoDate::parse, which gets the text without its fraction.
    static const QRegularExpression fractional(
        QStringLiteral("\\A([0-9-]{10}T[0-9:]{8})\\.([0-9]+)(Z|[+-][0-9]{2}:[0-9]{2})\\z"));
    const auto match = fractional.match(text);
    if (!match.hasMatch())
        return IsoDate::parse(text);
    const auto whole = IsoDate::parse(match.captured(1) + match.captured(3));
    if (!whole)
        return std::nullopt;
    // The fraction is padded or cut to three digits: ".5" becomes "500", so 500 ms and not 5, and
    // ".123456" becomes 123 ms without rounding.
    const int milliseconds = match.captured(2).left(3).leftJustified(3, u'0').toInt();
    return whole->addMSecs(milliseconds);
}

std::optional<QDateTime> readResetSeconds(const std::optional<JsonElement>& value)
{
    const auto seconds = readNumber(value);
    // The range test must come before the multiplication: it keeps the milliseconds well within
    // qint64. In range, 1.5 seconds gives 1500.
    if (!seconds || *seconds < 0 || *seconds > latestResetSeconds)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(*seconds * 1000.0)),
                                          Qt::UTC);
}

// The JSON member that holds a window, and the span it is reported as.
struct WindowKeys {
    const char* window;
    Span span;
};

// A window that is missing or has no readable percentage is left out without spoiling the other,
// while a missing reset time still leaves a usable window. The result follows the order of keys,
// which is why callers list the session first.
template <class ReadReset>
std::optional<std::vector<UsageWindow>> readWindows(const JsonElement& container,
                                                    const std::array<WindowKeys, 2>& keys,
                                                    const char* percentKey, ReadReset readReset)
{
    std::vector<UsageWindow> windows;
    for (const WindowKeys& key : keys) {
        const auto window = ReplyBody::object(container, key.window);
        if (!window)
            continue;
        const auto percent = readNumber(window->member(percentKey));
        if (!percent)
            continue;
        windows.emplace_back(key.span, *percent, readReset(*window));
    }
    // Callers get none rather than an empty list, so a returned list has at least one window.
    if (windows.empty())
        return std::nullopt;
    return windows;
}

// An incident runs until it has an end, so a missing "end" and a null one both mean it is still
// open.
bool isCurrent(const JsonElement& incident)
{
    const auto end = incident.member("end");
    return !end || end->isNull();
}

bool concernsGemini(const JsonElement& incident)
{
    const auto products = ReplyBody::objects(incident.member("affected_products"));
    if (!products)
        return false;
    return std::any_of(products->begin(), products->end(), [](const JsonElement& product) {
        return ReplyBody::text(product, "title") == u"Gemini";
    });
}

// Shared by geminiStatus() and geminiTroubleLine(), so that both judge the same incidents; the
// document's order is kept.
std::vector<JsonElement> currentGeminiIncidents(const std::vector<JsonElement>& incidents)
{
    std::vector<JsonElement> kept;
    for (const JsonElement& incident : incidents) {
        if (isCurrent(incident) && concernsGemini(incident))
            kept.push_back(incident);
    }
    return kept;
}

// An outage returns at once and so outranks a disruption wherever it stands in the list. A current
// incident with another impact, or none, leaves the status `up`.
ServiceStatus geminiStatus(const std::vector<JsonElement>& incidents)
{
    bool disrupted = false;
    for (const JsonElement& incident : currentGeminiIncidents(incidents)) {
        const auto impact = ReplyBody::text(incident, "status_impact");
        if (impact == u"SERVICE_OUTAGE")
            return ServiceStatus::down;
        disrupted = disrupted || impact == u"SERVICE_DISRUPTION";
    }
    return disrupted ? ServiceStatus::degraded : ServiceStatus::up;
}

std::optional<QString> summaryIndicator(const JsonElement& root)
{
    const auto status = ReplyBody::object(root, "status");
    if (!status)
        return std::nullopt;
    return ReplyBody::text(*status, "indicator");
}

// A word not listed here gives `unknown`, not `up`. Maintenance counts as degraded;
// isMaintenance() is there to tell the two apart.
ServiceStatus statusOfIndicator(const QString& indicator)
{
    if (indicator == u"none")
        return ServiceStatus::up;
    if (indicator == u"minor" || indicator == u"maintenance")
        return ServiceStatus::degraded;
    if (indicator == u"major" || indicator == u"critical")
        return ServiceStatus::down;
    return ServiceStatus::unknown;
}

// Speaks only for the first current incident and takes the first line of its description that is
// not empty, since the text may run over many lines.
std::optional<QString> geminiTroubleLine(const std::vector<JsonElement>& incidents)
{
    const auto current = currentGeminiIncidents(incidents);
    if (current.empty())
        return std::nullopt;
    const auto description = ReplyBody::text(current.front(), "external_desc");
    if (!description)
        return std::nullopt;
    static const QRegularExpression lineBreaks(QStringLiteral("\r\n|\n|\r"));
    const QStringList lines = description->split(lineBreaks, Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return std::nullopt;
    return lines.front();
}

// The name of the first incident that is not resolved, when it has one.
std::optional<QString> openIncidentName(const JsonElement& root)
{
    const auto incidents = ReplyBody::objects(root.member("incidents"));
    if (!incidents)
        return std::nullopt;
    for (const JsonElement& incident : *incidents) {
        // A missing status differs from "resolved" too, so such an incident counts as open. The
        // first open one ends the search even if it has no name.
        if (ReplyBody::text(incident, "status") != u"resolved")
            return ReplyBody::text(incident, "name");
    }
    return std::nullopt;
}

// The name of an open incident comes before the general description, even if the indicator is
// "none". Without one, "none" gives no line, because the description then reports no trouble.
std::optional<QString> summaryTroubleLine(const JsonElement& root)
{
    if (auto name = openIncidentName(root))
        return name;
    const auto status = ReplyBody::object(root, "status");
    if (!status)
        return std::nullopt;
    if (ReplyBody::text(*status, "indicator") == u"none")
        return std::nullopt;
    return ReplyBody::text(*status, "description");
}

} // namespace

std::optional<std::vector<UsageWindow>> AIUsage::claudeWindows(const QByteArray& data)
{
    const auto document = ReplyBody::parse(data);
    if (!document || !document->root().isObject())
        return std::nullopt;
    return readWindows(document->root(),
                       {{{"five_hour", Span::session}, {"seven_day", Span::week}}},
                       "utilization", [](const JsonElement& window) -> std::optional<QDateTime> {
                           // This service writes the reset as date-time text; without it the
                           // window simply carries no reset time.
                           const auto text = ReplyBody::text(window, "resets_at");
                           return text ? readResetText(*text) : std::nullopt;
                       });
}

// The windows sit one level down, in "rate_limit", and their resets are seconds since the epoch.
std::optional<std::vector<UsageWindow>> AIUsage::codexWindows(const QByteArray& data)
{
    const auto document = ReplyBody::parse(data);
    if (!document || !document->root().isObject())
        return std::nullopt;
    const auto limits = ReplyBody::object(document->root(), "rate_limit");
    if (!limits)
        return std::nullopt;
    return readWindows(*limits,
                       {{{"primary_window", Span::session}, {"secondary_window", Span::week}}},
                       "used_percent", [](const JsonElement& window) {
                           return readResetSeconds(window.member("reset_at"));
                       });
}

ServiceStatus AIUsage::status(const QByteArray& data)
{
    const auto document = ReplyBody::parse(data);
    if (!document)
        return ServiceStatus::unknown;
    const JsonElement root = document->root();
    // An incident list in which no current entry concerns Gemini means `up`; one that cannot be
    // read as objects means `unknown`.
    if (root.isArray()) {
        const auto incidents = ReplyBody::objects(root);
        return incidents ? geminiStatus(*incidents) : ServiceStatus::unknown;
    }
    const auto indicator = summaryIndicator(root);
    return indicator ? statusOfIndicator(*indicator) : ServiceStatus::unknown;
}

bool AIUsage::isMaintenance(const QByteArray& data)
{
    const auto document = ReplyBody::parse(data);
    // A document without an indicator compares unequal to the word and gives false.
    return document && summaryIndicator(document->root()) == u"maintenance";
}

std::optional<QString> AIUsage::troubleLine(const QByteArray& data)
{
    const auto document = ReplyBody::parse(data);
    if (!document)
        return std::nullopt;
    const JsonElement root = document->root();
    if (root.isArray()) {
        const auto incidents = ReplyBody::objects(root);
        return incidents ? geminiTroubleLine(*incidents) : std::nullopt;
    }
    if (!root.isObject())
        return std::nullopt;
    return summaryTroubleLine(root);
}

// Half used with 5 vanels fills 2.5 shares, so the scales are 0.2, 0.2, 0.6, 1 and 1. Vanels are
// used up from index 0 onwards.
std::vector<double> AIUsage::vanelScales(double percentUsed, int vanelCount)
{
    if (vanelCount <= 0)
        return {};
    // Filled shares counted as p·n/100 rather than p ÷ (100/n): the same value
    // without the rounding of the share.
    const double filledShares = UsageWindow::clampedPercent(percentUsed) * vanelCount / 100.0;
    std::vector<double> scales;
    scales.reserve(static_cast<std::size_t>(vanelCount));
    for (int i = 0; i < vanelCount; ++i) {
        const double fill = filledShares - i;
        // A negative fill is a vanel not reached yet. Capping at 1 keeps the ones already passed
        // at 0.2 instead of shrinking further.
        scales.push_back(fill < 0 ? 1.0 : 1.0 - 0.8 * std::min(fill, 1.0));
    }
    return scales;
}

// Counts a partly used vanel as left: half used with 5 vanels leaves 2.5, rounded up to 3, which
// matches the three scales above 0.2 from vanelScales(). At 100 percent the count is 0.
int AIUsage::vanelsLeft(double percentUsed, int vanelCount)
{
    if (vanelCount <= 0)
        return 0;
    const double standing = (100.0 - UsageWindow::clampedPercent(percentUsed)) * vanelCount / 100.0;
    return static_cast<int>(std::ceil(standing));
}
