#pragma once

#include <QString>

#include <optional>

// Where the app keeps what lives only while it runs: its one-copy socket and
// the insert secret. That is $XDG_RUNTIME_DIR, which the login session makes
// for the user alone. Without it, or when it belongs to another user or others
// may write to it (said once in the log), a folder of the app's own in the
// user's home ($XDG_STATE_HOME/Orvalin/runtime): never the guessable folder in
// the shared temporary folder that Qt would pick, which another user could
// make first. Main thread.
class RuntimeFolder {
public:
    RuntimeFolder() = delete;

    static QString base();
    // `name` inside the base.
    static QString path(const QString& name);

    // Makes the folder when it is missing and closes it to everyone else;
    // nothing when it is then a folder of this user's that only they can
    // enter, else the sentence that says why not and where.
    static std::optional<QString> prepare(const QString& folder);
};
