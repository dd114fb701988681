#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

// Version numbers of the first-run walkthrough.
struct Walkthrough {
    // The desktop walkthrough; completing it stores this version.
    static constexpr int version = 4;
    static constexpr int phoneVersion = 5;

    enum class PhoneScreen { tryIt, voice, lock };

    // A user who completed version 3 is shown only the screens added since.
    static bool onlyNewScreens(qint64 seen) { return seen == 3; }
    static std::optional<std::vector<PhoneScreen>> phoneNewScreens(qint64 seen);
};
