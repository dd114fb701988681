#pragma once

#include <QString>
#include <QStringList>

// The interface languages the app is translated into.
struct AppLanguage {
    // The 21 codes, in the order of the language menu.
    static const QStringList& supported();
    // One of `supported` for a system language identifier ("en_GB", "zh-Hant-TW");
    // "en" for anything else.
    static QString resolve(const QString& identifier);
    // The language's name in itself; a code outside the list comes back unchanged.
    static QString nativeName(const QString& code);
    static bool isRightToLeft(const QString& code);
};
