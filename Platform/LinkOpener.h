#pragma once

#include <QUrl>

// Opens a link with the desktop's handler for its scheme: a web page in the
// browser, a "mailto:" link in the mail app. The link is handed over as a
// link, never as a command line.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Whether an application of the desktop takes links of this one's scheme;
    // opening one it has none for may only bring up the web browser.
    virtual bool canOpen(const QUrl& link) = 0;
    // False when the desktop has no handler or refused the link.
    virtual bool open(const QUrl& link) = 0;
};
