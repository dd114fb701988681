#pragma once

#include "OrvalinCore/Models/Usage/UsageWindow.h"

#include <QString>

// The words and numbers the usage displays show for a plan window.
class UsageText {
public:
    UsageText() = delete;

    // "5 hours" or "This week", localised.
    static QString title(UsageWindow::Span span);
    // What a bar shows: what is left counting down, what is used counting up.
    static double shownValue(const UsageWindow& window, bool countsDown);
    // A percentage as a whole number, halves away from zero.
    static long rounded(double percent);
    // "38%": the shown value, not localised.
    static QString percent(const UsageWindow& window, bool countsDown);
};
