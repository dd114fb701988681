#pragma once

#include "OrvalinCore/Storage/SharedDefaults.h"
#include "OrvalinCore/Support/Clock.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The widget's short confirmation of a copy: the copy records the vanel's name
// and the time in the shared defaults, and the widget shows "Copied <name>."
// while the record is younger than `duration`.
class CopyFlash {
public:
    static constexpr qint64 durationMilliseconds = 2500;
    static constexpr double duration = durationMilliseconds / 1000.0;
    static const QString key;

    // Replaces the last marker with one for this name, dated now.
    static void record(const QString& name, SharedDefaults& defaults,
                       const Clock& clock = Clock::system());
    // The banner text while a marker is live at `now`.
    static std::optional<QString> current(const SharedDefaults& defaults, const QDateTime& now);
    // When the live marker stops being live.
    static std::optional<QDateTime> expiry(const SharedDefaults& defaults, const QDateTime& now);

private:
    struct Marker {
        QString name;
        QDateTime at;
    };

    static QByteArray encoded(const Marker& marker);
    static std::optional<Marker> decoded(const QByteArray& bytes);
    static std::optional<Marker> liveMarker(const SharedDefaults& defaults, const QDateTime& now);
};
