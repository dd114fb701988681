/*
 * Builds a small card around one vanel: its name, its instruction with the fill-ins spelled out,
 * and two buttons that run the callbacks handed in. The constructor turns the instruction into
 * runs and then into rich text, sets the fonts, and lays everything out once, which also fixes the
 * card's height. Size hint, outline, painting and press handling derive from that height and from
 * the reach of one shared shadow, so they agree on where the card lies inside the wider widget.
 */
#include "OrvalinUI/Ring/PeekCard.h"

#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinGlance/Style/GlanceText.h"
#include "OrvalinUI/Ring/SoftShadow.h"
#include "OrvalinUI/Widgets/CapsuleButton.h"
#include "OrvalinUI/Widgets/CentredWidget.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

namespace {
const SoftShadow& cardShadow()
{
    // Built at the first call and shared by every card. The margin around the card and the painted
    // shadow come from this same object, so a changed radius or offset moves both together.
    static const SoftShadow shadow(QColor(0, 0, 0, 46), PeekCard::shadowRadius, QPointF(0, 6));
    return shadow;
}

QString trimmedOfSpacesAndTabs(const QString& text)
{
    // Narrows a window from both ends and copies once. Newlines are kept, unlike with
    // QString::trimmed. Text of blanks alone ends with start equal to end and gives an empty
    // string.
    qsizetype start = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(text[start]))
        ++start;
    while (end > start && blank(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

// The card is drawn light whatever the desktop's appearance.
QPalette lightPalette(QPalette palette)
{
    // The text roles turn black together with the white grounds below. Changing one half alone
    // could leave light text on a light card under a dark desktop.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, Qt::black);
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    return palette;
}
} // namespace

// The words label starts without a parent, because only its measured height decides whether the
// card or a scroll area takes it. layOutCard comes last, since it measures the labels with the
// fonts and wrapping set here.
PeekCard::PeekCard(const Vanel& vanel, const Bloom& bloom, std::function<void()> onInsert,
                   std::function<void()> onCopy, QWidget* parent)
    : QWidget(parent)
    , m_vanel(vanel)
    , m_bloom(bloom)
    , m_name(new QLabel(StarterText::name(vanel), this))
    , m_words(new QLabel(richText(readable(instruction(vanel))), nullptr))
    , m_insert(new CapsuleButton(GlanceText::tr("Insert", "Peek card button"), CapsuleButton::Look::filled,
                                 FlowerColors::vanelOrange(), this))
    , m_copy(new CapsuleButton(GlanceText::tr("Copy", "Peek card button"), CapsuleButton::Look::outlined,
                               FlowerColors::vanelOrange(), this))
{
    setPalette(lightPalette(palette()));
    m_name->setTextFormat(Qt::PlainText);
    m_name->setFont(GlanceStyle::font(namePointSize, QFont::DemiBold));
    m_name->setWordWrap(true);
    m_words->setFont(GlanceStyle::font(wordsPointSize));
    m_words->setTextFormat(Qt::RichText);
    m_words->setWordWrap(true);
    m_words->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_words->setObjectName(QStringLiteral("peekWords"));
    // The callback moves into the connection and lives as long as it does. An empty one is allowed
    // and makes the click do nothing.
    connect(m_insert, &QPushButton::clicked, this, [action = std::move(onInsert)] {
        if (action)
            action();
    });
    connect(m_copy, &QPushButton::clicked, this, [action = std::move(onCopy)] {
        if (action)
            action();
    });
    layOutCard();
}

QString PeekCard::instruction(const Vanel& vanel)
{
    return StarterText::templateText(vanel);
}

// Walks the text once, cutting at each pair of braces. "Fix {{ App }} now" gives "Fix " as plain
// text, "the app you are in" as a fill-in, and " now" as plain text. Empty stretches between
// fill-ins add no run, and empty text gives no runs.
std::vector<PeekCard::Run> PeekCard::readable(const QString& text)
{
    std::vector<Run> runs;
    qsizetype from = 0;
    while (true) {
        const qsizetype open = text.indexOf(QStringLiteral("{{"), from);
        if (open < 0)
            break;
        // The search starts past the opening braces, so "{{}}" is a fill-in with an empty name.
        // Without closing braces the loop ends, and the rest, its opening braces included, is kept
        // as plain text below.
        const qsizetype close = text.indexOf(QStringLiteral("}}"), open + 2);
        if (close < 0)
            break;
        if (open > from)
            runs.push_back({text.mid(from, open - from), false});
        runs.push_back({fillName(trimmedOfSpacesAndTabs(text.mid(open + 2, close - open - 2))), true});
        from = close + 2;
    }
    if (from < text.size())
        runs.push_back({text.mid(from), false});
    return runs;
}

QString PeekCard::fillName(const QString& name)
{
    // Matching ignores case, so "Selection" and "selection" read alike. A name that matches
    // nothing is returned as it was written, not in lower case.
    const QString key = name.toLower();
    if (key == u"selection")
        return GlanceText::tr("the text you selected", "A fill-in, as the peek shows it");
    if (key == u"clipboard")
        return GlanceText::tr("what you copied", "A fill-in, as the peek shows it");
    if (key == u"app")
        return GlanceText::tr("the app you are in", "A fill-in, as the peek shows it");
    return name;
}

QString PeekCard::richText(const std::vector<Run>& runs)
{
    const QString orange = FlowerColors::vanelOrange().name();
    // With pre-wrap the instruction's own line breaks and repeated spaces survive, which rich text
    // would otherwise collapse.
    QString html = QStringLiteral("<p style=\"white-space: pre-wrap; margin: 0\">");
    for (const Run& run : runs) {
        if (run.isFill)
            html += QStringLiteral("<span style=\"color: %1; font-style: italic\">%2</span>")
                        .arg(orange, run.text.toHtmlEscaped());
        else
            html += run.text.toHtmlEscaped();
    }
    return html + QStringLiteral("</p>");
}

double PeekCard::shadowMargin()
{
    return cardShadow().reach();
}

// Runs from the constructor, stacking the rows downwards with y counted from the widget's top,
// shadow margin included.
void PeekCard::layOutCard()
{
    const double margin = shadowMargin();
    // The text column is 300 - 2 * 26 = 248 wide.
    const int inner = int(cardWidth - 2 * horizontalPadding);
    const int left = int(margin + horizontalPadding);
    double y = margin + verticalPadding;

    const int nameHeight = m_name->heightForWidth(inner);
    m_name->setGeometry(left, int(y), inner, nameHeight);
    y += nameHeight + rowSpacing;

    const int wordsHeight = m_words->heightForWidth(inner);
    // Words of up to 150 keep their full height; taller ones get a scroll area of exactly that
    // height, so the card stops growing with the text.
    if (wordsHeight > wordsLimit) {
        m_scroll = new QScrollArea(this);
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scroll->viewport()->setAutoFillBackground(false);
        m_scroll->setWidgetResizable(true);
        m_scroll->setWidget(m_words);
        // Has to follow setWidget, which turns the label's background filling on; the card's tint
        // would otherwise be covered behind the words.
        m_words->setAutoFillBackground(false);
        m_scroll->setGeometry(left, int(y), inner, int(wordsLimit));
        y += wordsLimit + rowSpacing;
    } else {
        m_words->setParent(this);
        // A widget given a new parent is hidden until shown again.
        m_words->show();
        m_words->setGeometry(left, int(y), inner, wordsHeight);
        y += wordsHeight + rowSpacing;
    }

    const QSize insertSize = m_insert->sizeHint();
    const QSize copySize = m_copy->sizeHint();
    // The taller button sets the row's height and the other is centred in it: a height of 24 in a
    // row of 30 starts 3 lower.
    const int rowHeight = std::max(insertSize.height(), copySize.height());
    m_insert->setGeometry(left, int(y) + (rowHeight - insertSize.height()) / 2, insertSize.width(),
                          insertSize.height());
    m_copy->setGeometry(left + insertSize.width() + int(rowSpacing), int(y) + (rowHeight - copySize.height()) / 2,
                        copySize.width(), copySize.height());
    y += rowHeight + verticalPadding;
    // Leaves the shadow margin out. A name of 20, words of 60 and buttons of 30 make 20 + 20 + 8 +
    // 60 + 8 + 30 + 20 = 166. sizeHint reads this value, so the resize comes after it.
    m_cardHeight = y - margin;
    resize(sizeHint());
}

bool PeekCard::scrollsWords() const
{
    return m_scroll != nullptr;
}

QRectF PeekCard::cardRect() const
{
    const double margin = shadowMargin();
    return QRectF(margin, margin, cardWidth, m_cardHeight);
}

QPainterPath PeekCard::hitShape() const
{
    QPainterPath path;
    path.addRoundedRect(cardRect(), cornerRadius, cornerRadius);
    return path;
}

void PeekCard::centreOn(const QPointF& point)
{
    centreWidgetOn(*this, point);
}

QSize PeekCard::sizeHint() const
{
    const double margin = shadowMargin();
    return {int(std::ceil(cardWidth + 2 * margin)), int(std::ceil(m_cardHeight + 2 * margin))};
}

void PeekCard::mousePressEvent(QMouseEvent* event)
{
    // Beside the card, in the room left for its shadow, a press belongs to
    // what lies below.
    if (hitShape().contains(event->position()))
        event->accept();
    else
        event->ignore();
}

void PeekCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath card = hitShape();
    cardShadow().paint(painter, card);
    painter.fillPath(card, FlowerColors::shade(m_bloom.tint, 1.85));
    QPainterPath edge;
    // Drawn half a unit inside the card, with the radius reduced to match, so that the line of
    // width 1 ends at the card's edge instead of straddling it.
    edge.addRoundedRect(cardRect().adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius - 0.5, cornerRadius - 0.5);
    painter.setPen(QPen(FlowerColors::shade(m_bloom.tint, 1.2), 1));
    painter.drawPath(edge);
}
