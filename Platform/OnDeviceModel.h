#pragma once

#include <QString>

#include <functional>
#include <optional>

// A language model that runs on this computer, without a key or a network.
class OnDeviceModel {
public:
    // The model's text, or nothing when it failed to respond.
    using Answer = std::function<void(std::optional<QString>)>;

    virtual ~OnDeviceModel() = default;

    // Whether the default model can be used now.
    virtual bool isAvailable() const = 0;
    // Opens a fresh session with the instructions and no tools, so nothing
    // carries over between calls, and asks it to respond to one prompt with
    // the model's default generation options.
    virtual void respond(const QString& instructions, const QString& prompt, Answer answer) = 0;
};
