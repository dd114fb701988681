/*
 * Supplies the translated names of the ring's fill and label choices, and the JSON form of a
 * style. The two title() overloads are told apart by the enum type of their argument.
 */
#include "OrvalinCore/Models/Looks/RingStyle.h"

#include <QCoreApplication>

QString title(RingStyle::Fill fill)
{
    switch (fill) {
    case RingStyle::Fill::glass: return QCoreApplication::translate("RingStyle", "Glass", "Ring fill style");
    case RingStyle::Fill::color:
        return QCoreApplication::translate("RingStyle", "Flower color", "Ring fill style");
    }
    return {};
}

QString title(RingStyle::Label label)
{
    switch (label) {
    case RingStyle::Label::automatic:
        return QCoreApplication::translate("RingStyle", "Automatic", "Ring label color");
    case RingStyle::Label::white: return QCoreApplication::translate("RingStyle", "White", "Ring label color");
    case RingStyle::Label::black: return QCoreApplication::translate("RingStyle", "Black", "Ring label color");
    // Same English words as the fill style above, but with another disambiguating text, so the two
    // can be translated differently.
    case RingStyle::Label::flower:
        return QCoreApplication::translate("RingStyle", "Flower color", "Ring label color");
    }
    return {};
}

const JsonRecord<RingStyle>& RingStyle::jsonRecord()
{
    // Each key falls back on its own: a style from a later version keeps the rest.
    using Presence = JsonRecord<RingStyle>::Presence;
    // Built on the first call and shared by later ones. The key texts are the stored form:
    // renaming one makes styles already saved fall back for that key.
    static const JsonRecord<RingStyle> record = JsonRecord<RingStyle>()
        .field("fill", &RingStyle::fill, Presence::lenient)
        .field("label", &RingStyle::label, Presence::lenient);
    return record;
}
