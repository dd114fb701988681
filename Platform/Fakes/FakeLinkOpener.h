#pragma once

#include "Platform/LinkOpener.h"

#include <vector>

// Keeps every link it was asked to open, in order.
class FakeLinkOpener final : public LinkOpener {
public:
    std::vector<QUrl> opened;
    bool accepts = true;

    bool open(const QUrl& link) override
    {
        opened.push_back(link);
        return accepts;
    }
};
