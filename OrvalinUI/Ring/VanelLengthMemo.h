#pragma once

#include "OrvalinCore/Models/Looks/FlowerKind.h"

#include <QStringList>

#include <optional>

// The vanel length fit for the ring's names, kept for as long as nothing it
// depends on changes: the ring opens on the same names again and again, and
// fitting a thousand of them takes many frames.
class VanelLengthMemo {
public:
    // What VanelView::lengthToFit answers for the same question.
    double lengthToFit(const QStringList& names, FlowerKind kind, int siblings, double base, double textScale,
                       bool showsIcon);

private:
    struct Question {
        QStringList names;
        FlowerKind kind;
        int siblings = 0;
        double base = 0;
        double textScale = 1;
        bool showsIcon = true;

        bool operator==(const Question& other) const;
    };

    std::optional<Question> m_asked;
    double m_length = 0;
};
