#include "OrvalinUI/Text/HeadingText.h"

#include "OrvalinCore/Support/InterfaceLanguage.h"

#include <QLocale>

#include <algorithm>

namespace {

// Han, kana, Arabic, Hebrew, Devanagari and Thai letters have no case.
bool hasCaselessLetters(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Letter_Other; });
}

} // namespace

QString HeadingText::shown(const QString& title)
{
    if (hasCaselessLetters(title))
        return title;
    return QLocale(InterfaceLanguage::code()).toUpper(title);
}
