#pragma once

#include "Platform/FrontApp.h"

// A front app a test sets by hand.
class FakeFrontApp final : public FrontApp {
public:
    std::optional<RunningApp> front;
    std::optional<QString> ownID;
    int queries = 0;

    std::optional<RunningApp> current() override
    {
        ++queries;
        return front;
    }
    std::optional<QString> ownAppID() const override { return ownID; }
};
