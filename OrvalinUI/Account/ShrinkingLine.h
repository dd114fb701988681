#pragma once

#include "OrvalinUI/Text/ScaledFont.h"

#include <QLabel>

// One line of selectable text that never wraps and is never cut: when the
// width runs short, its font shrinks, down to a share of the style's size.
// It follows the app's text size like every scaled view.
class ShrinkingLine final : public QLabel {
    Q_OBJECT
public:
    // Letter spacing is in points at the standard text size.
    ShrinkingLine(const QString& text, ScaledFont::Style style, double smallestShare, double letterSpacing = 0,
                  QWidget* parent = nullptr);

    // The font at its full size and the one that fits now.
    QFont fullFont() const;
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void fit();

    ScaledFont::Style m_style;
    double m_smallestShare;
    double m_letterSpacing;
};
