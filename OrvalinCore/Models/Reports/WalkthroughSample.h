#pragma once

#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Support/Clock.h"

#include <QString>
#include <QUuid>

#include <vector>

// The try-it step of the walkthrough: a sample note and four sample vanels,
// each with the answer shown when the user picks it.
struct WalkthroughSample {
    struct Pick {
        QString id;
        QString name;
        QString icon;
        QString prompt;
        QString answer;
        bool operator==(const Pick&) const = default;
    };

    static std::vector<Pick> picks();
    static QString note();
    // One vanel per sample, with ids that are the same on every run.
    static std::vector<Vanel> vanels(const QUuid& board, const Clock& clock = Clock::system());
};
