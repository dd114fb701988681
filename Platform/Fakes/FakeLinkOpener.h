#pragma once

#include "Platform/LinkOpener.h"

#include <QSet>

#include <vector>

// Keeps every link it was asked to open, in order; every scheme has a handler
// but those listed as without one.
class FakeLinkOpener final : public LinkOpener {
public:
    std::vector<QUrl> opened;
    bool accepts = true;
    QSet<QString> schemesWithoutHandler;

    bool canOpen(const QUrl& link) override { return !schemesWithoutHandler.contains(link.scheme()); }

    bool open(const QUrl& link) override
    {
        opened.push_back(link);
        return accepts;
    }
};
