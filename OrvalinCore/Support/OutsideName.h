#pragma once

#include <QString>
#include <QStringView>

// A name that came from outside (a pack, a shared link), made fit to show
// and print. Templates are never passed through here: they keep their text.
class OutsideName {
public:
    // In user-perceived characters; a longer name is cut and ends in "…".
    static constexpr int longest = 100;

    OutsideName() = delete;

    // Line breaks and tabs become spaces; other control characters and the
    // direction overrides, embeddings and isolates go, so that a name shows
    // its characters in the order they were written ("gpj.exe" never shows
    // as "exe.jpg") and none reaches into the text around it.
    static QString cleaned(QStringView name);
};
