/*
 * Hands out the sandboxed page's texts, each from a static local that is translated on the first
 * call to its own method. A translator therefore has to be installed before that call, or the
 * source text is kept for the rest of the run.
 */
#include "OrvalinUI/OnboardingView/SandboxedUsage.h"

#include <QCoreApplication>

const QString& SandboxedUsage::title()
{
    static const QString text = QCoreApplication::translate("SandboxedUsage", "Two ways to use Orvalin",
                                                            "Onboarding / Settings heading");
    return text;
}

const QString& SandboxedUsage::servicesStep()
{
    static const QString text = QCoreApplication::translate(
        "SandboxedUsage",
        "Select text, then choose Services, Open in Orvalin. Pick a vanel and it replaces your selection right there.",
        "Onboarding / Settings, numbered step");
    return text;
}

const QString& SandboxedUsage::flowerStep()
{
    static const QString text = QCoreApplication::translate(
        "SandboxedUsage", "Or click the flower, pick a vanel, and press Ctrl V to paste it.",
        "Onboarding / Settings, numbered step");
    return text;
}
