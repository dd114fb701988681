#pragma once

#include "OrvalinCore/Models/Usage/ServiceStatus.h"
#include "OrvalinCore/Models/Usage/UsageWindow.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// Reading the AI services' plan-usage and status documents, and how a usage
// flower's vanels shrink. No reader fails: a document of another shape gives
// none, `unknown` or false.
class AIUsage {
public:
    AIUsage() = delete;

    // The windows of a Claude plan-usage document, the session first.
    static std::optional<std::vector<UsageWindow>> claudeWindows(const QByteArray& data);
    // The windows of a ChatGPT plan-usage document, the session first.
    static std::optional<std::vector<UsageWindow>> codexWindows(const QByteArray& data);
    // The health a status summary or the Google incidents list reports.
    static ServiceStatus status(const QByteArray& data);
    static bool isMaintenance(const QByteArray& data);
    // One line saying what is wrong, when the document says something is.
    static std::optional<QString> troubleLine(const QByteArray& data);

    // One scale per vanel: 1 for a vanel not yet reached, 0.2 for one whose
    // share is used up, in between for the vanel the percentage falls in.
    static std::vector<double> vanelScales(double percentUsed, int vanelCount);
    static int vanelsLeft(double percentUsed, int vanelCount);
};
