#pragma once

#include "OrvalinGlance/VanelList/VanelListState.h"

#include <QDateTime>
#include <QString>

#include <optional>

// One state of the desktop widget: from `date` on it shows `state`, or the
// copy banner instead while `flash` is set.
struct WidgetEntry {
    QDateTime date;
    VanelListState state;
    std::optional<QString> flash;

    bool operator==(const WidgetEntry&) const = default;
};
