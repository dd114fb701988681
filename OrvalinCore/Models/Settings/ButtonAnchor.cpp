/*
 * Maps the button's screen and position to JSON keys through one record, built on first use and
 * then shared.
 */
#include "OrvalinCore/Models/Settings/ButtonAnchor.h"

const JsonRecord<ButtonAnchor>& ButtonAnchor::jsonRecord()
{
    static const JsonRecord<ButtonAnchor> record = JsonRecord<ButtonAnchor>()
        .field("screenID", &ButtonAnchor::screenID)
        .field("normalizedX", &ButtonAnchor::normalizedX)
        .field("normalizedY", &ButtonAnchor::normalizedY);
    return record;
}
