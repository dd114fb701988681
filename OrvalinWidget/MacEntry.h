#pragma once

#include "OrvalinGlance/VanelListState.h"

#include <QDateTime>
#include <QString>

#include <optional>

// One state of the desktop widget: from `date` on it shows `state`, or the
// copy banner instead while `flash` is set.
struct MacEntry {
    QDateTime date;
    VanelListState state;
    std::optional<QString> flash;

    bool operator==(const MacEntry&) const = default;
};
