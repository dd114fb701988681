/*
 * Sizes and paints a capsule holding a symbol and one message. The text's measured size sets the
 * capsule, and the capsule plus the shadow's reach sets the widget, so painting, hit shape and
 * size hint rest on the same measurements. A change of message measures again and keeps the pill's
 * middle in place.
 */
#include "OrvalinUI/Ring/MessagePill.h"

#include "OrvalinUI/Widgets/CentredWidget.h"

#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinGlance/Style/SymbolIcon.h"
#include "OrvalinUI/Ring/SoftShadow.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {
// One shadow serves both the painting and shadowMargin(), so the room left around the capsule
// follows what is drawn.
const SoftShadow& pillShadow()
{
    static const SoftShadow shadow(QColor(0, 0, 0, 64), MessagePill::shadowRadius, QPointF(0, 3));
    return shadow;
}

QRectF textBounds(const QString& text)
{
    // The huge rectangle keeps a long text from being wrapped or limited while it is measured.
    return QFontMetricsF(MessagePill::textFont()).boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft, text);
}
} // namespace

MessagePill::MessagePill(QString text, Tone tone, QWidget* parent)
    : QWidget(parent)
    , m_text(std::move(text))
    , m_tone(tone)
{
    setAccessibleName(m_text);
    resize(sizeHint());
}

void MessagePill::setMessage(const QString& text, Tone tone)
{
    // Read before the resize, which keeps the top left corner and would let the pill grow to the
    // right only.
    const QPointF middle = geometry().center();
    m_text = text;
    m_tone = tone;
    setAccessibleName(m_text);
    resize(sizeHint());
    centreOn(middle);
    update();
}

QString MessagePill::symbolName(Tone tone)
{
    return tone == Tone::blocked ? QStringLiteral("lock.fill") : QStringLiteral("exclamationmark.triangle.fill");
}

QColor MessagePill::fill(Tone tone)
{
    if (tone == Tone::blocked)
        return FlowerColors::vanelOrange();
    // The system red at 92 %.
    return QColor(255, 59, 48, 235);
}

QFont MessagePill::textFont()
{
    return GlanceStyle::font(textPointSize, QFont::DemiBold);
}

double MessagePill::symbolSide()
{
    // Rounded up to whole pixels, so the cast to int when painting loses nothing: a cap height of
    // 7 gives 8.75, then 9.
    return std::ceil(QFontMetricsF(GlanceStyle::font(symbolPointSize, QFont::Bold)).capHeight() * 1.25);
}

QSizeF MessagePill::capsuleSize(const QString& text)
{
    const QRectF bounds = textBounds(text);
    const double content = std::max(bounds.height(), symbolSide());
    // With a symbol of 9 and a text 100 wide and 14 high, this gives 9 + 6 + 100 + 24 = 139 by 14
    // + 14 = 28.
    return {std::ceil(symbolSide() + spacing + bounds.width() + 2 * horizontalPadding),
            std::ceil(content + 2 * verticalPadding)};
}

double MessagePill::shadowMargin()
{
    return pillShadow().reach();
}

QRectF MessagePill::capsuleRect() const
{
    const QSizeF size = capsuleSize(m_text);
    // Centred in the widget's actual size, which may differ from the hint.
    return QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

QPainterPath MessagePill::hitShape() const
{
    const QRectF capsule = capsuleRect();
    const double radius = capsule.height() / 2;
    QPainterPath path;
    path.addRoundedRect(capsule, radius, radius);
    return path;
}

void MessagePill::centreOn(const QPointF& point)
{
    centreWidgetOn(*this, point);
}

QSize MessagePill::sizeHint() const
{
    const QSizeF size = capsuleSize(m_text);
    const double margin = shadowMargin();
    return {int(std::ceil(size.width() + 2 * margin)), int(std::ceil(size.height() + 2 * margin))};
}

void MessagePill::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath capsule = hitShape();
    pillShadow().paint(painter, capsule);
    painter.fillPath(capsule, fill(m_tone));

    const QRectF inside = capsuleRect().adjusted(horizontalPadding, verticalPadding, -horizontalPadding,
                                                 -verticalPadding);
    const double side = symbolSide();
    const QRectF symbol(inside.left(), inside.center().y() - side / 2, side, side);
    const QPixmap icon = SymbolIcon::tinted(symbolName(m_tone), int(side), Qt::white, devicePixelRatioF());
    painter.drawPixmap(symbol, icon, QRectF(icon.rect()));
    painter.setFont(textFont());
    painter.setPen(Qt::white);
    // The text gets what the symbol and spacing leave: in a capsule 139 wide, the inside is 115,
    // less 9 and 6, which is the 100 measured.
    const QRectF text(symbol.right() + spacing, inside.top(), inside.right() - symbol.right() - spacing,
                      inside.height());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, m_text);
}
