#pragma once

#include "OrvalinCore/AI/AIRequest.h"

#include <QString>

#include <functional>

class OnDeviceModel;
class QObject;

// Improve through the model that runs on this computer, without a key.
class BuiltInAI {
public:
    using Done = std::function<void(AIAnswer)>;

    BuiltInAI() = delete;

    static bool isAvailable(const OnDeviceModel& model);
    // `done` runs once, later on the context's thread, unless `context` is
    // destroyed first; it never runs before `improve` returns.
    static void improve(OnDeviceModel& model, const QString& templateText, QObject* context, Done done);

    static AIError unavailable();
    static AIError noAnswer();
    static AIError nothingToPutIn();
};
