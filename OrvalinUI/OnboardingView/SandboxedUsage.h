#pragma once

#include <QString>

// The two ways to use the sandboxed build, which cannot act on other apps:
// translated once on first use and kept for the run.
class SandboxedUsage {
public:
    SandboxedUsage() = delete;

    static const QString& title();
    static const QString& servicesStep();
    static const QString& flowerStep();
};
