#pragma once

#include <QStringList>
#include <QTabBar>

// A row of tab segments whose font shrinks, half a point at a time, until
// every label fits the width it is given, down to the floor: tab titles in
// long languages shrink instead of being cut. Sizes are the design's points
// (TextScale): the control starts at the size of the font it would inherit
// from its window, which follows the app's text size, and may shrink to the
// floor's share of it, 10.5 of 13 at the standard text size. A pass at the
// width, labels and starting size it last fitted measures nothing.
class FittingSegmentedControl : public QTabBar {
    Q_OBJECT
public:
    static constexpr double floorSize = 10.5;
    static constexpr double step = 0.5;

    explicit FittingSegmentedControl(QWidget* parent = nullptr);

    QStringList labels() const;
    double fittedWidth() const { return m_fittedWidth; }
    const QStringList& fittedLabels() const { return m_fittedLabels; }

    // The layout pass: refits the font when the width, the labels or the
    // starting size changed.
    void fitFont();
    // The size, in design points, at which the labels fit a width, between
    // the standard size and the floor.
    double fittingFontSize(const QStringList& labels, double width) const;
    // The size of the font the control inherits, in design points.
    double standardSize() const;
    // The smallest size the labels take: the floor's share of the standard size.
    double smallestSize() const;
    // The width the labels need whole at the smallest size.
    double widthAtSmallestSize() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void tabLayoutChange() override;
    void changeEvent(QEvent* event) override;
    void tabInserted(int index) override;

private:
    void markCurrent();
    QFont inheritedFont() const;
    double textWidth(const QStringList& labels, double size) const;
    // The part of the control that is not text: segment padding and dividers.
    double chrome() const;

    double m_fittedWidth = -1;
    QStringList m_fittedLabels;
    double m_fittedStandard = -1;
};
