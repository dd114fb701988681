#pragma once

#include <QUrl>

// Opens a link with the desktop's handler for its scheme: a web page in the
// browser, a "mailto:" link in the mail app. The link is handed over as a
// link, never as a command line.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // False when the desktop has no handler or refused the link.
    virtual bool open(const QUrl& link) = 0;
};
