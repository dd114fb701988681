#pragma once

#include <QStringList>
#include <QTabBar>

// A row of tab segments whose font shrinks, half a point at a time, until
// every label fits the width it is given, down to 10.5 pt: tab titles in long
// languages shrink instead of being cut. A pass at the width and labels it
// last fitted measures nothing.
class FittingSegmentedControl : public QTabBar {
    Q_OBJECT
public:
    static constexpr double floorSize = 10.5;
    static constexpr double step = 0.5;

    explicit FittingSegmentedControl(QWidget* parent = nullptr);

    QStringList labels() const;
    double fittedWidth() const { return m_fittedWidth; }
    const QStringList& fittedLabels() const { return m_fittedLabels; }

    // The layout pass: refits the font when the width or the labels changed.
    void fitFont();
    // The point size at which the labels fit a width, between the standard
    // size and the floor.
    double fittingFontSize(const QStringList& labels, double width) const;
    // The system's standard font size, in points.
    static double standardSize();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void tabLayoutChange() override;
    void changeEvent(QEvent* event) override;
    void tabInserted(int index) override;

private:
    void markCurrent();

    double m_fittedWidth = -1;
    QStringList m_fittedLabels;
};
