#include "OrvalinCore/Support/Log.h"

// Logs a fixed set of events, so that a test can read what reaches standard
// error under a given environment.
int main()
{
    Log::event(QStringLiteral("launch_at_login_failed"));
    Log::event(QStringLiteral("ring_open"), {{QStringLiteral("vanels"), 6}, {QStringLiteral("ms"), 41.26}});
    return 0;
}
