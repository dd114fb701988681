#pragma once

#include "OrvalinServices/Usage/UsageReading.h"

#include <QStringList>

#include <map>

// Answers at once with the set status and reading of each service, and
// records each question as "status <service>" or "usage <service>".
class FakeUsageReading final : public UsageReading {
public:
    std::map<AIService, Status> statuses;
    // A service without an entry has no plan usage.
    std::map<AIService, Reading> readings;
    QStringList calls;

    void usage(AIService service, UsageDone done) override
    {
        calls.append(QStringLiteral("usage ") + rawValue(service));
        const auto found = readings.find(service);
        done(found == readings.end() ? std::nullopt : std::optional(found->second));
    }
    void status(AIService service, StatusDone done) override
    {
        calls.append(QStringLiteral("status ") + rawValue(service));
        const auto found = statuses.find(service);
        done(found == statuses.end() ? Status{} : found->second);
    }
};
