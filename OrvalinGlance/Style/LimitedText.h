#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <QWidget>

// Plain text that wraps over at most `maximumLines` lines (0: as many as it
// needs); text beyond the last line is cut, with an ellipsis.
class LimitedText final : public QWidget {
    Q_OBJECT

public:
    LimitedText(QString text, QFont font, int maximumLines, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    int maximumLines() const { return m_maximumLines; }
    // The lines as drawn at a width.
    QStringList lines(int width) const;
    static QStringList lines(const QString& text, const QFont& font, int width, int maximumLines);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    int m_maximumLines;
};
