#pragma once

#include <QString>

// A section heading as the settings pages show it: in capitals, as the
// language shown writes them (Turkish keeps the dot of its İ), or as written
// when any of it is in a script without capitals, so that a Chinese heading
// does not shout the Latin word it holds.
class HeadingText {
public:
    HeadingText() = delete;

    static QString shown(const QString& title);
};
