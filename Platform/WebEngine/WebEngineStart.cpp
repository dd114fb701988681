#include "Platform/WebEngine/WebEngineStart.h"

#include <QtGlobal>

#include <unistd.h>

void WebEngineStart::prepare()
{
    // Chromium refuses to run as root inside its sandbox, and containers and CI
    // run us as root; any other user keeps the sandbox.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}
