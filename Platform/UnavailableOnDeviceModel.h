#pragma once

#include "Platform/OnDeviceModel.h"

// Linux desktops offer no system language model, so there is never one to use.
class UnavailableOnDeviceModel final : public OnDeviceModel {
public:
    bool isAvailable() const override { return false; }
    void respond(const QString&, const QString&, Answer answer) override { answer(std::nullopt); }
};
