#pragma once

#include "Platform/Fakes/FakeAccessibility.h"
#include "Platform/Fakes/FakeAccessibilityTrust.h"
#include "Platform/Fakes/FakeAppActivator.h"
#include "Platform/Fakes/FakeClipboard.h"
#include "Platform/Fakes/FakeFrontApp.h"
#include "Platform/Fakes/FakeKeySender.h"
#include "Platform/Fakes/FakeSecureInput.h"

// The desktop pieces that text is read from and typed into, as recording fakes.
struct FakeTextDevices {
    FakeFrontApp frontApp;
    FakeAppActivator activator;
    FakeAccessibilityTrust trust;
    FakeSecureInput secureInput;
    FakeAccessibility accessibility;
    FakeClipboard clipboard;
    FakeKeySender keys;
};
