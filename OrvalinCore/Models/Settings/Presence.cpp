/*
 * Keeps at least one way to open the app switched on: setting tries a change and yields nothing if
 * it would leave none, and refusal words the reason for the user.
 */
#include "OrvalinCore/Models/Settings/Presence.h"

#include <QCoreApplication>

std::optional<Presence> Presence::setting(std::optional<bool> newMenuBar,
                                          std::optional<bool> newFloatingButton) const
{
    // An absent switch keeps its present value, and only the final pair is judged. With just the
    // tray icon on, turning it off alone fails, but swapping it for the button in one call works.
    const Presence changed{newMenuBar.value_or(menuBar), newFloatingButton.value_or(floatingButton)};
    if (!changed.isReachable())
        return std::nullopt;
    return changed;
}

// The text names the parameters in reverse: %1 is the way to turn on first, %2 the one being
// turned off.
QString Presence::refusal(const QString& turningOff, const QString& leaving)
{
    //: %1 and %2 are ways to open the app: "the panel icon" and "the button", translated as such
    return QCoreApplication::translate("Presence",
                                       "Turn %1 on before you turn off %2. Orvalin needs one of them to open.",
                                       "Refusal when the last way to open Orvalin would be switched off")
        .arg(leaving, turningOff);
}

const JsonRecord<Presence>& Presence::jsonRecord()
{
    static const JsonRecord<Presence> record = JsonRecord<Presence>()
        .field("menuBar", &Presence::menuBar)
        .field("floatingButton", &Presence::floatingButton);
    return record;
}
