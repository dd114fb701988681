/*
 * Lays out a template's parts as one text and paints it within a line limit. Height, painted lines
 * and shownLines() all come from laidOut(width), so what is measured is what is drawn. That method
 * calls the overload taking a text, and calls it again with a shortened text when the lines are
 * too many. Nothing is cached: each call lays the text out afresh.
 */
#include "OrvalinUI/Widgets/FilledText.h"

#include "OrvalinUI/Text/TextLineBreaks.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

FilledText::FilledText(std::vector<TemplatePreview::Part> parts, int lineLimit, QFont fillFont, QColor fillColour,
                       QWidget* parent)
    : QWidget(parent)
    , m_parts(std::move(parts))
    , m_lineLimit(std::max(lineLimit, 1))
    , m_fillFont(std::move(fillFont))
    , m_fillColour(std::move(fillColour))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Its height follows its width: layouts ask for it.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The words are painted, not held in a label, so the accessible name carries them, whole even
    // when the drawn text is cut.
    setAccessibleName(text());
}

QString FilledText::text() const
{
    QString result;
    for (const TemplatePreview::Part& part : m_parts)
        result += part.content;
    return result;
}

// Lays out the whole text or a shortened one. Swapping line feeds for separators is one character
// for one, so positions in the layout match those in the text.
std::unique_ptr<QTextLayout> FilledText::laidOut(const QString& text, int width) const
{
    // The layout ends lines only at line separators, not at line feeds.
    auto layout = std::make_unique<QTextLayout>(QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator),
                                                font());
    QList<QTextLayout::FormatRange> formats;
    qsizetype at = 0;
    for (const TemplatePreview::Part& part : m_parts) {
        // A shortened text may end inside a part. With parts of 5 and 9 characters and a text of
        // 8, the second format covers 3 characters and later parts get none.
        const qsizetype length = std::min(part.content.size(), text.size() - at);
        if (length <= 0)
            break;
        if (part.kind == TemplatePreview::Part::Kind::fill) {
            QTextCharFormat format;
            format.setFont(m_fillFont);
            format.setForeground(m_fillColour);
            formats.append({int(at), int(length), format});
        }
        at += part.content.size();
    }
    layout->setFormats(formats);
    QTextOption option;
    // A word wider than the line is broken inside rather than running past the edge.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->beginLayout();
    double y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

std::unique_ptr<QTextLayout> FilledText::laidOut(int width) const
{
    const QString whole = text();
    auto layout = laidOut(whole, width);
    if (layout->lineCount() <= m_lineLimit)
        return layout;
    // Cut the last allowed line short and close it with the ellipsis.
    const QTextLine last = layout->lineAt(m_lineLimit - 1);
    const QString lastText = whole.mid(last.textStart(), last.textLength()).trimmed();
    // The ellipsis is added before fitting, so its own width counts. The fit is measured in the
    // widget's font, while fill words may be wider and wrap once more; callers therefore still
    // stop at m_lineLimit.
    const QString cut = TextLineBreaks::elided(lastText + QChar(0x2026), QFontMetricsF(font()), width);
    return laidOut(whole.left(last.textStart()) + cut, width);
}

QStringList FilledText::shownLines(int width) const
{
    const auto layout = laidOut(width);
    QStringList lines;
    const QString shown = layout->text();
    for (int i = 0; i < std::min(layout->lineCount(), m_lineLimit); ++i) {
        const QTextLine line = layout->lineAt(i);
        lines << shown.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator).trimmed();
    }
    return lines;
}

int FilledText::heightForWidth(int width) const
{
    const auto layout = laidOut(width);
    const int shown = std::min(layout->lineCount(), m_lineLimit);
    // Without a line to measure, the height of one line of the widget's font stands in.
    if (shown == 0)
        return fontMetrics().height();
    const QTextLine last = layout->lineAt(shown - 1);
    return int(std::ceil(last.y() + last.height()));
}

QSize FilledText::sizeHint() const
{
    // The hint keeps the present width, at least 100, and pairs it with the height the text needs
    // there.
    const int width = std::max(this->width(), 100);
    return {width, heightForWidth(width)};
}

QSize FilledText::minimumSizeHint() const
{
    // No least width, so a layout may squeeze the text and let it wrap.
    return {0, fontMetrics().height()};
}

void FilledText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const auto layout = laidOut(width());
    for (int i = 0; i < std::min(layout->lineCount(), m_lineLimit); ++i)
        layout->lineAt(i).draw(&painter, QPointF(0, 0));
}
