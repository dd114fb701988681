#include "OrvalinCore/Models/Vanels/StarterText.h"

#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Support/Localized.h"

QString StarterText::name(const Vanel& vanel)
{
    const bool systemWritten = DefaultVanels::isUntouchedStarter(vanel)
                               || vanel.id == Vanel::clipboardOpenerID || vanel.isPackPrompt();
    return systemWritten ? Localized::tr(vanel.name) : vanel.name;
}

// The clipboard opener's template is its own, never translated.
QString StarterText::templateText(const Vanel& vanel)
{
    const bool systemWritten = DefaultVanels::isUntouchedStarter(vanel) || vanel.isPackPrompt();
    return systemWritten ? Localized::tr(vanel.templateText) : vanel.templateText;
}

QString StarterText::boardName(const Board& board)
{
    return board.packID ? Localized::tr(board.name) : board.name;
}
