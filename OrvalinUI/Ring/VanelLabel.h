#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

// The measure of a vanel's name label, by which the rings are laid out. The
// ring draws no separate labels; only their sizes are used.
class VanelLabel {
public:
    // The default widest a label's text may be.
    static constexpr double maximumWidth = 96;

    // The system font at 11 points, semibold; it does not follow the app's
    // text size.
    static const QFont& font();
    // The label's outer size: the text, on one line or at most two lines of
    // `maximumWidth`, with 6 points on each side and 2 above and below.
    static QSizeF size(const QString& name, double maximumWidth = VanelLabel::maximumWidth);
};
