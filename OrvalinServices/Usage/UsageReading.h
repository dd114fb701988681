#pragma once

#include "OrvalinCore/Models/Usage/AIService.h"
#include "OrvalinCore/Models/Usage/ServiceStatus.h"
#include "OrvalinCore/Models/Usage/UsageWindow.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// What the usage meter asks of an AI service: how much of the user's plan is
// used, and what its public status page says. Nothing here fails: every
// outcome is a value.
class UsageReading {
public:
    // The outcome of reading one service's plan usage.
    struct Reading {
        enum class Kind { windows, notSignedIn, failed };

        Kind kind = Kind::failed;
        // Only for `windows`, never empty then.
        std::vector<UsageWindow> windows;

        static Reading of(std::vector<UsageWindow> windows) { return {Kind::windows, std::move(windows)}; }
        static Reading notSignedIn() { return {Kind::notSignedIn, {}}; }
        static Reading failed() { return {Kind::failed, {}}; }

        bool operator==(const Reading&) const = default;
    };

    struct Status {
        ServiceStatus status = ServiceStatus::unknown;
        // What the page names as the trouble; only while it reports one.
        std::optional<QString> trouble;
        bool maintenance = false;

        bool operator==(const Status&) const = default;
    };

    // Nothing: the service has no plan usage to read.
    using UsageDone = std::function<void(std::optional<Reading>)>;
    using StatusDone = std::function<void(Status)>;

    virtual ~UsageReading() = default;

    virtual void usage(AIService service, UsageDone done) = 0;
    virtual void status(AIService service, StatusDone done) = 0;
};
