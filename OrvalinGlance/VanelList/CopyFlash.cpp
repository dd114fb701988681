/*
 * Passes a copy's name and time through the shared defaults as a small JSON marker under one key.
 * record writes it; current and expiry read it back through liveMarker, which decodes it and
 * checks its age against the caller's `now`. A marker that is absent, malformed or out of its time
 * yields no value rather than an error.
 */
#include "OrvalinGlance/VanelList/CopyFlash.h"

#include "OrvalinGlance/Style/GlanceText.h"

#include "OrvalinCore/Support/JsonDocument.h"
#include "OrvalinCore/Support/JsonWriter.h"

#include <cmath>

namespace {
// "at" counts seconds from 2001-01-01T00:00:00Z, as the widget's readers expect.
const QDateTime referenceDate(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);

// Far beyond any real date; keeps the conversion to milliseconds exact.
constexpr double largestSeconds = 1e11;
} // namespace

const QString CopyFlash::key = QStringLiteral("com.orvalin.glance.lastCopy");

void CopyFlash::record(const QString& name, SharedDefaults& defaults, const Clock& clock)
{
    defaults.setData(key, encoded({name, clock.now()}));
}

std::optional<QString> CopyFlash::current(const SharedDefaults& defaults, const QDateTime& now)
{
    const auto marker = liveMarker(defaults, now);
    if (!marker)
        return std::nullopt;
    return GlanceText::filled(GlanceText::tr("Copied %@.", "Widget, after a vanel was copied; %@ is its name"), {marker->name});
}

std::optional<QDateTime> CopyFlash::expiry(const SharedDefaults& defaults, const QDateTime& now)
{
    const auto marker = liveMarker(defaults, now);
    if (!marker)
        return std::nullopt;
    return marker->at.addMSecs(durationMilliseconds);
}

QByteArray CopyFlash::encoded(const Marker& marker)
{
    JsonWriter writer(JsonWriter::compact());
    writer.beginObject();
    writer.key("name");
    writer.value(marker.name);
    writer.key("at");
    // Keeps the milliseconds as a fraction: a minute and 250 milliseconds after the reference date
    // is written as 60.25.
    writer.value(static_cast<double>(referenceDate.msecsTo(marker.at)) / 1000.0);
    writer.endObject();
    return writer.take();
}

std::optional<CopyFlash::Marker> CopyFlash::decoded(const QByteArray& bytes)
{
    const auto document = JsonDocument::parse(bytes);
    if (!document)
        return std::nullopt;
    const JsonElement root = document->root();
    const auto name = root.member("name");
    const auto at = root.member("at");
    if (!name || !at)
        return std::nullopt;
    const auto text = name->toString();
    const auto seconds = at->toDouble();
    // The range test must come before the rounding below: the limit becomes 1e14 milliseconds,
    // which fits a 64-bit integer and is still exact in a double.
    if (!text || !seconds || !std::isfinite(*seconds) || std::fabs(*seconds) > largestSeconds)
        return std::nullopt;
    // Rounds rather than truncates, since a decimal fraction of a second may sit just below its
    // true value as a double.
    return Marker{*text, referenceDate.addMSecs(std::llround(*seconds * 1000.0))};
}

// A marker dated after `now` means the clock was set back since the copy; it
// is not live, or the banner would stay until the clock catches up.
std::optional<CopyFlash::Marker> CopyFlash::liveMarker(const SharedDefaults& defaults,
                                                       const QDateTime& now)
{
    const auto bytes = defaults.data(key);
    if (!bytes)
        return std::nullopt;
    auto marker = decoded(*bytes);
    if (!marker)
        return std::nullopt;
    const qint64 age = marker->at.msecsTo(now);
    // The end is exclusive: at 2499 milliseconds the marker is live, at 2500 it is not. So at the
    // very time expiry returns, current already gives nothing.
    if (age < 0 || age >= durationMilliseconds)
        return std::nullopt;
    return marker;
}
