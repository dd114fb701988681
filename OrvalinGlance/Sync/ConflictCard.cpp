/*
 * Shows one side of a conflict as a checkable button that paints its own rounded frame and leaves
 * the words to child widgets in a layout. The pick is handed in at construction; a click only
 * emits clicked, as nextCheckState is empty, and the view then builds fresh cards from the model.
 * Size questions go to the layout, so the height follows the width. Painting and hit testing share
 * one outline.
 */
#include "OrvalinGlance/Sync/ConflictCard.h"

#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinGlance/Style/LimitedText.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
QPainterPath cardShape(const QRectF& bounds)
{
    QPainterPath shape;
    shape.addRoundedRect(bounds, ConflictCard::radius, ConflictCard::radius);
    return shape;
}
} // namespace

ConflictCard::ConflictCard(const ConflictModel::Side& side, bool keepsMine, bool picked, QWidget* parent)
    : QAbstractButton(parent)
    , m_keepsMine(keepsMine)
{
    setObjectName(keepsMine ? QStringLiteral("mine") : QStringLiteral("theirs"));
    // Has to come before setChecked, which does nothing on a button that isn't checkable.
    setCheckable(true);
    setChecked(picked);
    // The button has no text of its own, since the words sit in child widgets, so a screen reader
    // needs this name.
    setAccessibleName(accessibleLabel(side));
    setFocusPolicy(Qt::StrongFocus);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(6);

    auto* provenance = new QVBoxLayout;
    provenance->setSpacing(1);
    provenance->addWidget(new LimitedText(side.where_, GlanceStyle::font(11, QFont::DemiBold), 1, this));
    provenance->addWidget(new LimitedText(savedText(side.savedAt), GlanceStyle::font(11), 1, this));
    layout->addLayout(provenance);
    layout->addWidget(new LimitedText(side.title, GlanceStyle::font(13, QFont::Medium), 0, this));
    auto* body = new LimitedText(side.body, GlanceStyle::font(12), bodyLines, this);
    body->setObjectName(QStringLiteral("body"));
    layout->addWidget(body);
    layout->addStretch(1);

    // Ignored drops the width of the hint, so a long title can't take room from the card beside
    // it; equal stretch then splits the row evenly.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHorizontalStretch(1);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QString ConflictCard::accessibleLabel(const ConflictModel::Side& side)
{
    const QString saved = QLocale().toString(side.savedAt.toLocalTime(), QLocale::ShortFormat);
    return side.where_ + QStringLiteral(", saved ") + saved + QStringLiteral(": ") + side.title;
}

QString ConflictCard::savedText(const QDateTime& savedAt)
{
    const QDateTime local = savedAt.toLocalTime();
    const QLocale locale;
    // The short time without its seconds, where the locale's short form has them.
    static const QRegularExpression seconds(QStringLiteral("[:.]ss"));
    // A pattern such as "HH:mm:ss" becomes "HH:mm"; one without seconds stays as it is.
    const QString time = locale.timeFormat(QLocale::ShortFormat).remove(seconds);
    return locale.toString(local.date(), QLocale::ShortFormat) + QStringLiteral(", ")
           + locale.toString(local.time(), time);
}

QSize ConflictCard::sizeHint() const
{
    return layout()->sizeHint();
}

QSize ConflictCard::minimumSizeHint() const
{
    return layout()->minimumSize();
}

bool ConflictCard::hasHeightForWidth() const
{
    return true;
}

int ConflictCard::heightForWidth(int width) const
{
    return layout()->totalHeightForWidth(width);
}

bool ConflictCard::hitButton(const QPoint& position) const
{
    // The corners outside the rounding don't take clicks.
    return cardShape(QRectF(rect())).contains(position);
}

void ConflictCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor tint = palette().color(QPalette::Highlight);
    const bool picked = isPicked();
    const qreal line = picked ? 2 : 1;
    QColor fill = picked ? tint : palette().color(QPalette::Base);
    if (picked)
        fill.setAlphaF(0.12);
    painter.fillPath(cardShape(QRectF(rect())), fill);
    QColor border = picked ? tint : palette().color(QPalette::WindowText);
    if (!picked)
        border.setAlphaF(0.25);
    // Stroked inside the edge: the pen's centre runs half its width in.
    painter.setPen(QPen(border, line));
    painter.setBrush(Qt::NoBrush);
    // The pen of 2 on a picked card is inset by 1 and covers 0 to 2 from the edge; the pen of 1 is
    // inset by 0.5.
    painter.drawPath(cardShape(QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2)));
    // Focus shows apart from the pick. The brush is still empty here, so the ring leaves the fill
    // as it was.
    if (hasFocus()) {
        QColor focus = tint;
        focus.setAlphaF(0.5);
        painter.setPen(QPen(focus, 1, Qt::DashLine));
        painter.drawPath(cardShape(QRectF(rect()).adjusted(4, 4, -4, -4)));
    }
}
