#pragma once

#include "OrvalinCore/Support/JsonRecord.h"

#include <QString>

// Where the floating flower button sits: a screen and fractions of its size,
// x from the left edge and y from the bottom edge.
struct ButtonAnchor {
    // The screen's number as text; empty or unknown means the main screen.
    QString screenID;
    double normalizedX = 0.92;
    double normalizedY = 0.5;

    static const ButtonAnchor default_;

    bool operator==(const ButtonAnchor&) const = default;

    static const JsonRecord<ButtonAnchor>& jsonRecord();
};

inline const ButtonAnchor ButtonAnchor::default_{QString(), 0.92, 0.5};
