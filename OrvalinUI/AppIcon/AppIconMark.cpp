/*
 * Paints the application's window icon into a fixed square, asking for it on every paint, so a
 * changed icon shows at the next repaint.
 */
#include "OrvalinUI/AppIcon/AppIconMark.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>

AppIconMark::AppIconMark(int size, QWidget* parent)
    : QWidget(parent)
    , m_size(size)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(size, size);
    // A decoration: nothing to focus and no name to read out.
    setFocusPolicy(Qt::NoFocus);
}

QSize AppIconMark::sizeHint() const
{
    return {m_size, m_size};
}

void AppIconMark::paintEvent(QPaintEvent*)
{
    const QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        return;
    const QRect square(0, 0, m_size, m_size);
    // Asked for in device pixels: a 64-point square at a ratio of 2 wants 128. Drawing into the
    // square then scales whatever size comes back.
    const QPixmap picture = icon.pixmap(square.size() * devicePixelRatioF());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(square, picture);
}
