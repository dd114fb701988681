#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <optional>

// A text shown as a QR code: the code drawn crisp, each module a hard-edged
// square, fitted into the frame it is given on a white card. The code is made
// again on every paint. A text that cannot be encoded draws nothing.
class QRCodeImage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int pixelsPerModule = 8;
    static constexpr double padding = 10;
    static constexpr double cornerRadius = 10;

    explicit QRCodeImage(QString text, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }

    // The code of the text's UTF-8 bytes at error correction M, one module
    // per 8 by 8 pixels, black on white, without a quiet zone; nothing when
    // the text does not fit in a QR code.
    static std::optional<QImage> render(const QString& text);
    // Where a code image of that size is drawn in a frame: inside the card's
    // padding, its aspect ratio kept, centred.
    static QRectF codeRect(QSizeF frame, QSize image);
    // A small QR-code glyph for buttons, in one colour like text.
    static QPixmap symbol(int size, const QColor& colour, qreal dpr = 1);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};
