#pragma once

#include "OrvalinCore/Templating/TemplatePreview.h"

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class QTextLayout;

// A template as people read it: its own text in the widget's font, each fill
// word in a fill font and colour of its own, wrapped over at most `lineLimit`
// lines; text beyond the last line is cut with "…".
class FilledText final : public QWidget {
    Q_OBJECT
public:
    FilledText(std::vector<TemplatePreview::Part> parts, int lineLimit, QFont fillFont, QColor fillColour,
               QWidget* parent = nullptr);

    const std::vector<TemplatePreview::Part>& parts() const { return m_parts; }
    // Every part's text, one after another.
    QString text() const;
    // The lines drawn at a width, line feeds ending lines.
    QStringList shownLines(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<QTextLayout> laidOut(int width) const;
    std::unique_ptr<QTextLayout> laidOut(const QString& text, int width) const;

    std::vector<TemplatePreview::Part> m_parts;
    int m_lineLimit;
    QFont m_fillFont;
    QColor m_fillColour;
};
