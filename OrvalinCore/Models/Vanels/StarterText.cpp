/*
 * Picks between a translation lookup and the stored string: the two translates tests decide for a
 * vanel's texts, and the presence of a pack id decides for a board's name.
 */
#include "OrvalinCore/Models/Vanels/StarterText.h"

#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Support/Localized.h"

QString StarterText::name(const Vanel& vanel)
{
    return translatesName(vanel) ? Localized::tr(vanel.name) : vanel.name;
}

QString StarterText::templateText(const Vanel& vanel)
{
    return translatesTemplateText(vanel) ? Localized::tr(vanel.templateText) : vanel.templateText;
}

bool StarterText::translatesName(const Vanel& vanel)
{
    // The opener carries the clipboard source, which makes isPackPrompt() false for it, so its
    // fixed id has to be tested separately.
    return DefaultVanels::isUntouchedStarter(vanel) || vanel.id == Vanel::clipboardOpenerID
        || vanel.isPackPrompt();
}

// The clipboard opener's template is its own, never translated.
bool StarterText::translatesTemplateText(const Vanel& vanel)
{
    return DefaultVanels::isUntouchedStarter(vanel) || vanel.isPackPrompt();
}

QString StarterText::boardName(const Board& board)
{
    return board.packID ? Localized::tr(board.name) : board.name;
}
