#pragma once

#include "tools/TranslationCheck/TsCatalog.h"

#include <QStringList>

// Whether a language's .ts file holds every text of the sources, translated,
// with the placeholders and plural forms the program needs at run time.
class TranslationCheck {
public:
    // One line per problem, each naming the text; empty when the file is complete.
    // The source language's own file needs only the texts with plural forms.
    static QStringList problems(const TsCatalog& sources, const TsCatalog& translation);

    // The plural forms Qt uses for a language code such as "pt_BR", or 0 for
    // a language this table does not know.
    static int pluralForms(const QString& language);

    // The placeholders of a text (%1, %L2, %n, %Ln, %@, %lld, {{selection}}), sorted.
    static QStringList placeholders(const QString& text);
};
