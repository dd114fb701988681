#pragma once

#include <QString>

// Points every XDG folder below the given root and clears the app's own
// environment switches, so that no test reaches the user's real store, state or
// configuration, whatever it forgets to set.
void isolateTestEnvironment(const QString& root);
