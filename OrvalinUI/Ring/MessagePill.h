#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QWidget>

// The capsule that carries a short message over the flower: why the flower is
// blocked, on orange with a lock, or the error of a failed run, on red with a
// warning sign. The text keeps its natural width: a long message makes the
// pill wider, never taller. The widget leaves room around the capsule for its
// shadow; only the capsule counts for presses.
class MessagePill : public QWidget {
    Q_OBJECT
public:
    enum class Tone { blocked, error };

    static constexpr double spacing = 6;
    static constexpr double horizontalPadding = 12;
    static constexpr double verticalPadding = 7;
    static constexpr double symbolPointSize = 10;
    static constexpr double textPointSize = 11.5;
    static constexpr double shadowRadius = 8;

    MessagePill(QString text, Tone tone, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    Tone tone() const { return m_tone; }
    void setMessage(const QString& text, Tone tone);

    static QString symbolName(Tone tone);
    static QColor fill(Tone tone);
    static QFont textFont();
    static double symbolSide();

    // The capsule's size for a text.
    static QSizeF capsuleSize(const QString& text);
    // The capsule inside the widget, and its outline there.
    QRectF capsuleRect() const;
    QPainterPath hitShape() const;
    // Centres the capsule on a point of the parent.
    void centreOn(const QPointF& point);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static double shadowMargin();

    QString m_text;
    Tone m_tone;
};
