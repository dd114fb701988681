/*
 * Turns a summon shortcut into its modifiers plus Space, and that key sequence into readable text.
 */
#include "OrvalinUI/Text/SummonKeysText.h"

#include <QCoreApplication>

QKeySequence SummonKeysText::keys(SummonShortcut shortcut)
{
    const auto held = modifiers(shortcut);
    // Both a missing and an empty modifier set give an empty sequence; otherwise the result would
    // be Space alone.
    if (!held || held->empty())
        return {};
    Qt::KeyboardModifiers mask;
    if (held->contains(SummonModifier::control))
        mask |= Qt::ControlModifier;
    if (held->contains(SummonModifier::option))
        mask |= Qt::AltModifier;
    if (held->contains(SummonModifier::shift))
        mask |= Qt::ShiftModifier;
    return QKeySequence(QKeyCombination(mask, Qt::Key_Space));
}

// Qt's own tables name the keys ("Strg+Alt+Leertaste").
QString SummonKeysText::shown(SummonShortcut shortcut)
{
    if (shortcut == SummonShortcut::off)
        return QCoreApplication::translate("SummonKeysText", "Off", "Shortcut choice: no key opens the vanels");
    return keys(shortcut).toString(QKeySequence::NativeText);
}
