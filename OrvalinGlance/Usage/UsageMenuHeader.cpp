/*
 * Builds a service's block once, in the constructor: a heading row, then either one card per row
 * or, without rows, a small bloom with optional text. So either the card list is filled or the
 * bloom pointer is set, never both. After that only the counting direction can change, and it goes
 * to the cards alone.
 */
#include "OrvalinGlance/Usage/UsageMenuHeader.h"

#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinGlance/Usage/UsageBarCard.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int dotSize = 9;
constexpr int bloomSize = 20;
constexpr double dimmedBloomOpacity = 0.45;

QPixmap dotPixmap(const QColor& colour, qreal pixelRatio)
{
    // Sized in device pixels and then given the ratio, so drawing stays in logical units: at ratio
    // 2 the pixmap is 18 pixels wide and the circle is still drawn 9 wide.
    QPixmap pixmap(QSize(dotSize, dotSize) * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(0, 0, dotSize, dotSize));
    return pixmap;
}

} // namespace

UsageMenuHeader::UsageMenuHeader(const UsageFlower& flower, const QString& name, const std::vector<Row>& rows,
                                 const QString& line, const std::optional<QString>& status, bool trouble,
                                 bool dimmed, UsageBloomView::Dot dot, const QDateTime& now, QWidget* parent)
    : QWidget(parent)
{
    setMinimumWidth(300);
    const double textSize = GlanceStyle::menuTextSize();
    auto* column = new QVBoxLayout(this);
    column->setSpacing(7);
    column->setContentsMargins(14, 8, 20, 8);

    auto* heading = new QHBoxLayout;
    heading->setSpacing(8);
    // Without a dot nothing is added, so the name starts at the left margin with no gap before it.
    if (QWidget* circle = statusDot(dot))
        heading->addWidget(circle, 0, Qt::AlignVCenter);
    heading->addWidget(GlanceStyle::label(name, textSize, QFont::DemiBold, this), 0, Qt::AlignVCenter);
    heading->addSpacing(12);
    // Takes the spare width and pushes the status to the right edge; the fixed spacing before it
    // keeps the two texts apart when there is none to spare.
    heading->addStretch();
    if (status) {
        heading->addWidget(GlanceStyle::label(*status, textSize, QFont::Normal, this, GlanceStyle::primary(*this, 0.75)),
                           0, Qt::AlignVCenter);
    }
    column->addLayout(heading);

    for (const Row& row : rows) {
        // The header owns each card as its parent; the list holds plain pointers so that
        // setCountsDown can reach them.
        auto* card = new UsageBarCard(row.window, row.line, dimmed, now, this);
        m_cards.push_back(card);
        column->addWidget(card);
    }
    if (rows.empty()) {
        auto* instead = new QHBoxLayout;
        instead->setSpacing(9);
        // Nothing used, counting down, stands for an untouched limit. This dot follows `trouble`,
        // while `dot` colours the circle in the heading.
        m_bloom = new UsageBloomView(flower.bloom(), 0, trouble ? UsageBloomView::Dot::minor : UsageBloomView::Dot::none,
                                     true, this);
        m_bloom->setFixedSize(bloomSize, bloomSize);
        if (dimmed) {
            // Fades the finished widget as a whole, on top of the opacities the bloom uses in its
            // own painting.
            auto* fade = new QGraphicsOpacityEffect(m_bloom);
            fade->setOpacity(dimmedBloomOpacity);
            m_bloom->setGraphicsEffect(fade);
        }
        instead->addWidget(m_bloom, 0, Qt::AlignVCenter);
        if (!line.isEmpty()) {
            auto* text = GlanceStyle::label(line, textSize, QFont::Normal, this, GlanceStyle::primary(*this, 0.75));
            text->setWordWrap(true);
            instead->addWidget(text, 1, Qt::AlignVCenter);
        } else {
            // Without text to take the remaining width, the stretch keeps the bloom at the left.
            instead->addStretch();
        }
        column->addLayout(instead);
    }
}

// Null when the state has no colour; otherwise a label owned by this header.
QWidget* UsageMenuHeader::statusDot(UsageBloomView::Dot dot)
{
    const auto colour = UsageBloomView::color(dot);
    if (!colour)
        return nullptr;
    auto* circle = new QLabel(this);
    circle->setObjectName(QStringLiteral("statusDot"));
    circle->setFixedSize(dotSize, dotSize);
    circle->setPixmap(dotPixmap(*colour, devicePixelRatioF()));
    return circle;
}

void UsageMenuHeader::setCountsDown(bool countsDown)
{
    // Does nothing for a header without rows, whose bloom keeps counting down.
    for (UsageBarCard* card : m_cards)
        card->setCountsDown(countsDown);
}
