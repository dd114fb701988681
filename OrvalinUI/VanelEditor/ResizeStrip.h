#pragma once

#include <QWidget>

#include <optional>

// The strip under the instruction box that a drag pulls to make the box
// taller or shorter. Each drag continues from the height the last one left.
class ResizeStrip final : public QWidget {
    Q_OBJECT

public:
    static constexpr double startHeight = 120;
    static constexpr double minimumHeight = 96;
    static constexpr double maximumHeight = 560;

    explicit ResizeStrip(QWidget* parent = nullptr);

    double boxHeight() const { return m_height; }
    // The box's height after a drag of `translation` points down from `start`.
    static double draggedHeight(double start, double translation);

    QSize sizeHint() const override { return {40, 9}; }

signals:
    void boxHeightChanged(double height);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double m_height = startHeight;
    double m_dragStartHeight = startHeight;
    std::optional<double> m_pressY;
    bool m_dragging = false;
};
