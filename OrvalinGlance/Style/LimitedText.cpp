/*
 * Wraps plain text into a limited number of lines and paints them. Height and painting both go
 * through the same line breaking, so the space asked for at a width matches what is drawn there.
 */
#include "OrvalinGlance/Style/LimitedText.h"

#include <QPainter>
#include <QTextLayout>

namespace {
// A width no one line of these views reaches, for the natural size.
constexpr int unbounded = 4000;

// The last line of text that goes on: its own words and an ellipsis, or, when
// that does not fit, as much of the rest as fits before the ellipsis.
QString withEllipsis(const QString& line, QString rest, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    const QString marked = line + QChar(0x2026);
    if (metrics.horizontalAdvance(marked) <= width)
        return marked;
    // The rest may run over several forced lines; it is flattened because the result is a single
    // line.
    rest.replace(QChar::LineSeparator, u' ');
    return metrics.elidedText(rest, Qt::ElideRight, std::max(width, 1));
}
} // namespace

LimitedText::LimitedText(QString text, QFont font, int maximumLines, QWidget* parent)
    : QWidget(parent)
    , m_text(std::move(text))
    , m_maximumLines(maximumLines)
{
    setFont(font);
    // Reads the member, since the parameter has been moved from. The full text stays available
    // even when the drawn one is cut.
    setAccessibleName(m_text);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QStringList LimitedText::lines(int width) const
{
    return lines(m_text, font(), width, m_maximumLines);
}

QStringList LimitedText::lines(const QString& text, const QFont& font, int width, int maximumLines)
{
    QString shown = text;
    // QTextLayout breaks at a line separator, not at a newline. One character replaces one, so
    // positions stay the same.
    shown.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList result;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(width, 1));
        QString own = shown.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator);
        // With a maximum of 2, this is reached once one line is stored. With 0 it is skipped and
        // wrapping runs to the end.
        if (maximumLines > 0 && result.size() == maximumLines - 1) {
            // A last line starting at 12 with length 10 ends at 22; in a text of 30 characters
            // that is a cut.
            const bool cut = line.textStart() + line.textLength() < shown.size();
            result.append(cut ? withEllipsis(own.trimmed(), shown.mid(line.textStart()), font, width) : own);
            break;
        }
        result.append(own);
    }
    layout.endLayout();
    return result;
}

int LimitedText::heightForWidth(int width) const
{
    // At least one line, so the height never falls to zero.
    const int count = std::max<qsizetype>(1, lines(width).size());
    return count * QFontMetrics(font()).lineSpacing();
}

QSize LimitedText::sizeHint() const
{
    // The width of the whole text on one line, plus a pixel of slack. Newlines still break, so the
    // height may cover several lines.
    const int natural = std::min(unbounded, QFontMetrics(font()).horizontalAdvance(
                                                QString(m_text).replace(u'\n', u' ')) + 1);
    return {natural, heightForWidth(natural)};
}

QSize LimitedText::minimumSizeHint() const
{
    return {0, QFontMetrics(font()).lineSpacing()};
}

void LimitedText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetrics metrics(font());
    int top = 0;
    const bool leftToRight = layoutDirection() == Qt::LeftToRight;
    for (const QString& line : lines(width())) {
        painter.drawText(QRect(0, top, width(), metrics.lineSpacing()),
                         (leftToRight ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, line);
        top += metrics.lineSpacing();
    }
}
