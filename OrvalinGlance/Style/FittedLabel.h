#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

// One line of text that shrinks, down to a share of its size, to fit its width
// before it is cut short.
class FittedLabel : public QWidget {
    Q_OBJECT
public:
    FittedLabel(const QString& text, const QFont& font, const QColor& colour, Qt::Alignment alignment,
                QWidget* parent = nullptr);

    QString text() const { return m_text; }
    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour);
    // The font the text is drawn in at a width.
    QFont fittedFont(double width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr double smallestShare = 0.7;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QFont m_font;
    QColor m_colour;
    Qt::Alignment m_alignment;
};
