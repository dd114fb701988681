#pragma once

#include "OrvalinGlance/VanelList/VanelListRow.h"

#include <QSize>
#include <QString>

#include <array>
#include <optional>

// The sizes the widget comes in, and how each lists the vanels.
class WidgetFamily {
public:
    enum Kind { systemSmall, systemMedium, systemLarge };

    WidgetFamily() = delete;

    static const std::array<Kind, 3>& supported();

    static qint64 limit(Kind family);
    static qint64 columns(Kind family);
    static VanelListRow::Look look(Kind family);
    static QSize size(Kind family);

    // "small", "medium" or "large", as the widget's configuration names them.
    static QString name(Kind family);
    static std::optional<Kind> named(const QString& name);
};
