#pragma once

#include <QString>
#include <QWidget>

// One line of text that keeps its start and its end when it is too wide: the
// middle gives way to "…", so that a file name keeps its extension.
class MiddleElidedLabel final : public QWidget {
    Q_OBJECT
public:
    explicit MiddleElidedLabel(QString text, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    // The text as drawn at the current width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};
