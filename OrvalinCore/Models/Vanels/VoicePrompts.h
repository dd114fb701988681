#pragma once

#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Templating/TemplateEngine.h"

#include <QDateTime>
#include <QUuid>

#include <vector>

// What a voice assistant or a shortcut is offered: the vanels that put text
// somewhere, in outline order, and their text without a selection.
class VoicePrompts {
public:
    static std::vector<Vanel> ordered(const std::vector<Vanel>& vanels);
    // Any id may be run; the run itself finds out whether the vanel exists.
    static bool reachable(const QUuid& id, const std::vector<Vanel>& vanels);
    // A template that does not parse is given as it is.
    static QString text(const Vanel& vanel, const QDateTime& now,
                        const TemplateEngine& engine = TemplateEngine());
};
