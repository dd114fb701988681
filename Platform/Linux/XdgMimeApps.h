#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Which installed application the desktop lets open a type of file or link
// ("x-scheme-handler/vscode"), as the XDG MIME applications rules say: the
// defaults and added associations of the mimeapps.list files, most important
// first, then the applications whose entries list the type, less the
// associations those files remove. Read afresh on every call.
class XdgMimeApps {
public:
    XdgMimeApps() = delete;

    // A larger mimeapps.list is not read.
    static constexpr qint64 maximumListSize = 256 * 1024;

    // The desktop-file id of the application; nothing when none opens the type.
    static std::optional<QString> handler(const QString& mimeType);
    // The mimeapps.list files, most important first: the configuration
    // folders, then the applications folders, each desktop's own list before
    // the common one.
    static QStringList listFiles();
};
