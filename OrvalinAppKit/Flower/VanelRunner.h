#pragma once

#include "OrvalinCore/Models/Vanels/Vanel.h"

#include <QString>

#include <functional>
#include <optional>

// How a route other than the flower runs a vanel; the app wires both steps
// to its execution coordinator.
struct VanelRunner {
    // The app in front now becomes the target, and its selection is peeked.
    std::function<void()> snapshotContext;
    // `done` gets the run's message for the user, or nothing when it went well.
    std::function<void(const Vanel& vanel, std::function<void(std::optional<QString>)> done)> execute;

    // Snapshots, then runs; `done` may be empty.
    void run(const Vanel& vanel, std::function<void(std::optional<QString>)> done = {}) const
    {
        if (snapshotContext)
            snapshotContext();
        if (execute)
            execute(vanel, done ? std::move(done) : [](std::optional<QString>) {});
    }
};
