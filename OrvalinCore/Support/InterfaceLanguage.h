#pragma once

#include <QString>

// The language this run's interface shows, set once a program has taken its
// language (English, left to right, until then), and what follows from it for
// texts that code puts together.
class InterfaceLanguage {
public:
    InterfaceLanguage() = delete;

    static void set(const QString& code, bool rightToLeft);
    // The app language code, such as "de" or "pt-BR".
    static QString code();
    static bool rightToLeft();

    // The name of a flower's shape or colour inside a sentence: in lower case,
    // as a common noun is written mid-sentence, except in German, which
    // capitalises every noun.
    static QString nameInSentence(const QString& name);
};
