#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// A number in a tinted circle, as the steps of a guide are numbered.
class NumberBubble final : public QWidget {
    Q_OBJECT

public:
    static constexpr int diameter = 24;

    NumberBubble(QString number, QColor color, QWidget* parent = nullptr);

    const QString& number() const { return m_number; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_number;
    QColor m_color;
};
