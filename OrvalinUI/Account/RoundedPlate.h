#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <functional>

// A rounded rectangle behind the widgets laid out on it, filled with a colour
// taken from the palette each time it is drawn, so that it follows the light
// or dark appearance.
class RoundedPlate final : public QWidget {
    Q_OBJECT
public:
    using Fill = std::function<QColor(const QPalette&)>;

    RoundedPlate(double cornerRadius, Fill fill, QWidget* parent = nullptr);

    QColor fillColour() const { return m_fill(palette()); }

    // The system's faintest grey fill, at an opacity of its own.
    static QColor quaternaryFill(const QPalette& palette, double opacity);
    // The palette's accent (its highlight) at an opacity.
    static QColor accent(const QPalette& palette, double opacity);
    static bool isDark(const QPalette& palette);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_cornerRadius;
    Fill m_fill;
};
