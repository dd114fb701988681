#pragma once

#include <QString>

// Qt takes a tooltip that looks like markup for rich text; a text that comes
// from outside or from the user is shown as it is, tags and all.
class PlainToolTip {
public:
    PlainToolTip() = delete;

    // The tooltip that shows `text` literally; empty stays empty.
    static QString of(const QString& text);
};
