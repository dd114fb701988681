#pragma once

#include "OrvalinServices/AI/AIKeyStore.h"
#include "Platform/Fakes/FakeKeychain.h"
#include "Platform/Fakes/FakeWorkspace.h"
#include "tests/OrvalinServices/Network/LocalHttpServer.h"
#include "tests/OrvalinServices/Network/LoopbackNetwork.h"

// What a vanel's run reaches besides the text road: the keyring with the AI
// keys, the AI service (a local server that every request goes to) and the
// desktop's links and apps.
struct RunRoutesFake {
    FakeKeychain keychain;
    AIKeyStore aiKeys{keychain};
    LocalHttpServer server;
    LoopbackNetwork network{server};
    FakeWorkspace workspace;

    void storeKey(AIProvider provider, const QByteArray& key)
    {
        keychain.items[{AIKeyStore::service, rawValue(provider)}] = key;
    }
};
