#pragma once

#include <QFontMetricsF>
#include <QString>
#include <QStringList>

// Lines of a short text for a narrow box. A line ends only where the text may
// break and never inside a user-perceived character (an emoji sequence, a flag,
// a letter with its marks); a word wider than the box is broken between
// characters. A cut keeps the text's logical start and puts the ellipsis at its
// logical end, which is the left for right-to-left text.
class TextLineBreaks {
public:
    struct Lines {
        QStringList lines;
        // False when a line is wider than the box or text was left over.
        bool fits = true;
    };

    // At most `lineLimit` lines no wider than `width`, one paragraph after
    // another; the last allowed line takes all that is left, joined by spaces.
    static Lines wrap(const QString& text, const QFontMetricsF& metrics, double width, int lineLimit);
    // The text when it fits; else its longest start, cut between characters,
    // with "…" after it; empty when not even "…" fits.
    static QString elided(const QString& text, const QFontMetricsF& metrics, double width);
    // Right to left when the text's first strong letter is.
    static Qt::LayoutDirection direction(const QString& text);
};
