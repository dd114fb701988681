#pragma once

#include <QColor>
#include <QPainterPath>
#include <QString>
#include <QWidget>

// The few symbols the walkthrough draws (check marks, locks, a megaphone,
// sparkles, a circle), painted as shapes so that they look the same under any
// icon theme, or none.
class OnboardingSymbol final : public QWidget {
    Q_OBJECT
public:
    OnboardingSymbol(const QString& name, double size, const QColor& colour, QWidget* parent = nullptr);

    const QString& name() const { return m_name; }
    const QColor& colour() const { return m_colour; }

    // The symbol's filled outline in a square; empty for a name it lacks.
    static QPainterPath path(const QString& name, const QRectF& square);
    // Parts drawn in white over the fill, such as the check inside a filled circle.
    static QPainterPath cutOut(const QString& name, const QRectF& square);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_name;
    double m_size;
    QColor m_colour;
};
