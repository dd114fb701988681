#pragma once

#include "OrvalinAppKit/Lock/LockGate.h"
#include "OrvalinAppKit/Settings/SettingsCopy.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinServices/AI/AIKeyStore.h"
#include "OrvalinServices/AI/AISessionStore.h"
#include "OrvalinServices/Desktop/PermissionsManager.h"
#include "Platform/Fakes/FakeAccessibilityTrust.h"
#include "Platform/Fakes/FakeKeychain.h"
#include "Platform/Fakes/FakeLoginItem.h"
#include "Platform/Fakes/FakeOnDeviceModel.h"
#include "Platform/Fakes/FakeOwnerCheck.h"
#include "Platform/Fakes/FakeSecureInput.h"
#include "tests/Support/ManualMonotonicClock.h"
#include "tests/Support/TemporaryFolder.h"
#include "tests/Support/TemporaryStore.h"

// What the settings window works with, over a temporary store and fakes of
// the desktop: the owner check waits for the test, the clock stands still,
// and the AI apps' files live in a folder of the test's own.
struct SettingsDesk {
    TemporaryStore t;
    VanelRepository repository{t.store};
    FakeOwnerCheck ownerCheck;
    ManualMonotonicClock clock;
    LockGate gate{repository, ownerCheck, clock};
    FakeAccessibilityTrust trust;
    FakeSecureInput secureInput;
    PermissionsManager permissions{true, trust, secureInput};
    FakeKeychain keychain;
    AIKeyStore keys{keychain};
    AISessionStore sessions{keychain};
    FakeLoginItem loginItem;
    FakeOnDeviceModel onDeviceModel;
    TemporaryFolder home;

    SettingsCopy::Services services(bool sandboxed = false)
    {
        const MCPAppFiles files{home.filePath(QStringLiteral("claude.json")),
                                home.filePath(QStringLiteral("cursor.json")),
                                {home.filePath(QStringLiteral("vscode-mcp.json")),
                                 home.filePath(QStringLiteral("vscode-settings.json"))}};
        return SettingsCopy::Services{repository, permissions, gate, keys, sessions, loginItem,
                                      onDeviceModel, files, sandboxed};
    }
};
