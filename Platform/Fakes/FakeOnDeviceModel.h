#pragma once

#include "Platform/OnDeviceModel.h"

#include <QStringList>

#include <utility>
#include <vector>

// A model that gives the set answer at once (nothing means it failed) and keeps
// each session it was asked to open as {instructions, prompt}.
class FakeOnDeviceModel final : public OnDeviceModel {
public:
    bool available = true;
    std::optional<QString> answer;
    std::vector<std::pair<QString, QString>> sessions;

    bool isAvailable() const override { return available; }
    void respond(const QString& instructions, const QString& prompt, Answer reply) override
    {
        sessions.emplace_back(instructions, prompt);
        reply(answer);
    }
};
