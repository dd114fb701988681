#pragma once

#include <QRectF>
#include <QWidget>

#include <vector>

// One dot per walkthrough page; the current page's dot is a wider orange
// capsule. A picture only: the dots take no clicks.
class ProgressDots final : public QWidget {
    Q_OBJECT
public:
    static constexpr double height = 6;
    static constexpr double currentWidth = 16;
    static constexpr double spacing = 6;

    explicit ProgressDots(QWidget* parent = nullptr);

    // `current` is the position of the page shown, or -1 when it is none of them.
    void setDots(int count, int current);
    int count() const { return m_count; }
    int current() const { return m_current; }

    // The dots' rectangles in page order, from x 0: the first page's dot at
    // the left, or at the right in a right-to-left layout.
    static std::vector<QRectF> layout(int count, int current, Qt::LayoutDirection direction);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_count = 0;
    int m_current = -1;
};
