#pragma once

#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"

#include <QString>

// Texts the system wrote (untouched starters, the clipboard opener, pack
// prompts and boards) are stored in English and shown translated; the user's
// own texts are shown as stored.
class StarterText {
public:
    static QString name(const Vanel& vanel);
    static QString templateText(const Vanel& vanel);
    // Whether name() and templateText() look the stored text up in the
    // translations, rather than showing it as it is.
    static bool translatesName(const Vanel& vanel);
    static bool translatesTemplateText(const Vanel& vanel);
    static QString boardName(const Board& board);
};
