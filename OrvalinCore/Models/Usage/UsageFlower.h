#pragma once

#include "OrvalinCore/Models/Looks/Bloom.h"
#include "OrvalinCore/Models/Looks/FlowerKind.h"
#include "OrvalinCore/Models/Looks/FlowerTint.h"
#include "OrvalinCore/Models/Usage/AIService.h"
#include "OrvalinCore/Models/Usage/UsageLimit.h"
#include "OrvalinCore/Support/JsonRecord.h"

#include <QString>

#include <map>

// The look of one AI service's usage flower. Reading is lenient field by field:
// a missing or unreadable value keeps that field's default.
struct UsageFlower {
    // The service has its own usage flower in the panel.
    bool on = true;
    FlowerKind kind = FlowerKind::daisy;
    FlowerTint tint = FlowerTint::orange;
    // The service has a line in the status menu.
    bool inMenu = true;
    UsageLimit limit = UsageLimit::higher;
    // The flower carries the service's trouble or maintenance mark.
    bool dot = true;

    static UsageFlower standard(AIService service);
    // The flower kept under the service's raw value, else its standard one.
    static UsageFlower chosen(AIService service, const std::map<QString, UsageFlower>& flowers);

    Bloom bloom() const { return Bloom{kind, tint}; }

    bool operator==(const UsageFlower&) const = default;

    static const JsonRecord<UsageFlower>& jsonRecord();
};
