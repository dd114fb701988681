#pragma once

#include <QString>
#include <QUrl>

#include <optional>

class Clipboard;
class LinkOpener;

// Rating and sharing the app, from the tray menu and the settings window.
// `sandboxed` tells the store build from the one installed directly.
namespace RateAndShareActions {

// The platform word the site's links carry.
inline QString platform()
{
    return QStringLiteral("linux");
}

// The store's review page, or the site's review page for this version.
std::optional<QUrl> reviewLink(bool sandboxed, const QString& version);
// Opens the review page for the running version.
void rate(LinkOpener& links, bool sandboxed);

// The words put before the link when sharing.
QString message(bool sandboxed);
// The message, one space and the share link.
QString shareText(bool sandboxed);
// The desktop has no sharing picker, so the share text goes on the clipboard
// as plain text, in place of whatever was there.
void share(Clipboard& clipboard, bool sandboxed);

} // namespace RateAndShareActions
