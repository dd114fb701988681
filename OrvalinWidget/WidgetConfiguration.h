#pragma once

#include "OrvalinWidget/WidgetFamily.h"

#include <QString>

class QSettings;

// The widget's own choices, in "orvalin-widget.conf" of the app's folder under
// $XDG_CONFIG_HOME: its size ("size=small", "medium" or "large").
class WidgetConfiguration {
public:
    static inline const QString sizeKey = QStringLiteral("size");
    static constexpr WidgetFamily::Kind defaultFamily = WidgetFamily::systemSmall;

    explicit WidgetConfiguration(const QSettings& settings);

    // An unknown or missing size is the default one.
    WidgetFamily::Kind family() const { return m_family; }

private:
    WidgetFamily::Kind m_family;
};
