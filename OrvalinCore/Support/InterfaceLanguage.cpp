/*
 * Holds the interface's language code and direction in two variables that one setter writes
 * together; the getters and the lower-casing of names read them.
 */
#include "OrvalinCore/Support/InterfaceLanguage.h"

namespace {
QString shownCode = QStringLiteral("en");
bool shownRightToLeft = false;
} // namespace

void InterfaceLanguage::set(const QString& code, bool rightToLeft)
{
    shownCode = code;
    shownRightToLeft = rightToLeft;
}

QString InterfaceLanguage::code()
{
    return shownCode;
}

bool InterfaceLanguage::rightToLeft()
{
    return shownRightToLeft;
}

QString InterfaceLanguage::nameInSentence(const QString& name)
{
    return shownCode == u"de" ? name : name.toLower();
}
