#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QString>
#include <QTextLayout>

#include <algorithm>
#include <vector>

// Where a one-line paragraph's characters land once the bidirectional
// algorithm has ordered them, as Qt lays the text out.
namespace VisualText {

// The horizontal middle of each code unit of the text, laid out in one line
// with the paragraph direction given; invisible controls get -1.
inline std::vector<double> centres(const QString& text, const QFont& font, Qt::LayoutDirection direction)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    std::vector<double> result;
    for (int i = 0; i < text.size(); ++i) {
        const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
        QRectF box;
        for (const QGlyphRun& run : runs)
            box |= run.boundingRect();
        result.push_back(text[i].category() == QChar::Other_Format || box.isNull() ? -1 : box.center().x());
    }
    return result;
}

// The text's visible characters from left to right.
inline QString leftToRight(const QString& text, const QFont& font, Qt::LayoutDirection direction)
{
    const std::vector<double> x = centres(text, font, direction);
    std::vector<int> order;
    for (int i = 0; i < text.size(); ++i) {
        if (x[size_t(i)] >= 0)
            order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(), [&x](int a, int b) { return x[size_t(a)] < x[size_t(b)]; });
    QString shown;
    for (const int i : order)
        shown += text[i];
    return shown;
}

} // namespace VisualText
