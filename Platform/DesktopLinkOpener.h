#pragma once

#include "Platform/LinkOpener.h"

// The desktop's own handlers, through the XDG link opener; a scheme's handler
// is the XDG MIME application for "x-scheme-handler/<scheme>".
class DesktopLinkOpener final : public LinkOpener {
public:
    bool canOpen(const QUrl& link) override;
    bool open(const QUrl& link) override;
};
