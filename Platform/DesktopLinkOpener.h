#pragma once

#include "Platform/LinkOpener.h"

// The desktop's own handlers, through the XDG link opener.
class DesktopLinkOpener final : public LinkOpener {
public:
    bool open(const QUrl& link) override;
};
