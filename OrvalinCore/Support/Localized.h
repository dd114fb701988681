#pragma once

#include <QString>

// The one lookup of a translation: the English text is the key, and a text
// the tables lack comes back as it is.
class Localized {
public:
    static QString tr(const QString& key);
};
