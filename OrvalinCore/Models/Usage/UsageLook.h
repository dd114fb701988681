#pragma once

#include "OrvalinCore/Models/Usage/AIService.h"
#include "OrvalinCore/Models/Usage/UsageFlower.h"
#include "OrvalinCore/Models/Usage/UsageStyle.h"
#include "OrvalinCore/Support/JsonRecord.h"

#include <QString>

#include <map>

// The look of the whole usage meter as the displays receive it.
struct UsageLook {
    UsageStyle style = UsageStyle::flowers;
    // Displays show what is left of each limit rather than what is used.
    bool countsDown = true;
    // The chosen flower of each service, under the service's raw value.
    std::map<QString, UsageFlower> flowers;

    static UsageLook standard() { return {}; }

    // The stored flower of the service, else its standard one.
    UsageFlower flower(AIService service) const;

    bool operator==(const UsageLook&) const = default;

    static const JsonRecord<UsageLook>& jsonRecord();
};
