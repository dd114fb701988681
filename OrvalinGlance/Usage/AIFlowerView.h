#pragma once

#include "OrvalinCore/Models/Usage/UsageFlower.h"

#include <QColor>
#include <QWidget>

class QPainter;

// One AI service's plan window as a small five-vanel flower: a full vanel is a
// fifth of the allowance still to use, and each fifth used shrinks its vanel,
// leaving a faint ghost of it. Grey while the service is in trouble or the
// display is dimmed, with a red dot while in trouble.
class AIFlowerView : public QWidget {
    Q_OBJECT
public:
    static constexpr int vanelCount = 5;

    // A percentage below 0 or not a number draws as 0, above 100 as 100.
    AIFlowerView(const UsageFlower& flower, double percentUsed, bool trouble, bool dimmed,
                 QWidget* parent = nullptr);

    UsageFlower flower() const { return m_flower; }
    double percentUsed() const { return m_percentUsed; }
    bool trouble() const { return m_trouble; }
    bool dimmed() const { return m_dimmed; }

    static QColor grey();
    static QColor greyCentre();
    static QColor troubleDot();
    // The angular width of one vanel of the kind's five.
    static double vanelSpan(FlowerKind kind);

    // Draws into the largest square centred in the rectangle.
    void paint(QPainter& painter, const QRectF& rect) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static double clamped(double percentUsed);

    UsageFlower m_flower;
    double m_percentUsed;
    bool m_trouble;
    bool m_dimmed;
};
