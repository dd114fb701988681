/*
 * Lays out the parts of a clickable row from left to right and leaves the drawing of text and
 * symbols to the child widgets. The button itself paints only the band behind them, and its size
 * comes from the layout. The labels are made before the loop that lets clicks through them, so a
 * label added after that loop would take clicks itself.
 */
#include "OrvalinUI/Settings/Shell/HelpRow.h"

#include "OrvalinUI/Settings/Shell/PageText.h"
#include "OrvalinUI/Settings/Shell/SymbolMark.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

HelpRow::HelpRow(const QString& symbol, const QString& title, bool chevron, const std::optional<QString>& value,
                 QWidget* parent)
    : QAbstractButton(parent)
    , m_title(PageText::label(title, {14}, "helpRowTitle", this))
{
    setCursor(Qt::PointingHandCursor);
    // A click does not give the focus, so the focus band does not stay behind after a mouse click.
    setFocusPolicy(Qt::TabFocus);
    // The button's own text is never painted here; it gives assistive tools a name for the row.
    setText(title);
    m_title->setWordWrap(false);
    QBoxLayout* layout = PageText::row(spacing, this);
    layout->setContentsMargins(0, padding, 0, padding);
    layout->addWidget(new SymbolMark(symbol, symbolSize, symbolWidth, this));
    layout->addWidget(m_title);
    layout->addStretch(1);
    // An empty string still makes a label, although value() then returns the same as for a row
    // without one.
    if (value) {
        m_value = PageText::label(*value, {13.5}, "helpRowValue", this);
        m_value->setWordWrap(false);
        layout->addWidget(m_value);
    }
    if (chevron) {
        m_chevron = new SymbolMark(QStringLiteral("chevron.right"), 12, 12, this);
        m_chevron->setObjectName(QStringLiteral("helpRowChevron"));
        layout->addWidget(m_chevron);
    }
    // The labels only show; every click lands on the row.
    for (QLabel* shown : findChildren<QLabel*>())
        shown->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString HelpRow::title() const
{
    return m_title->text();
}

QString HelpRow::value() const
{
    return m_value ? m_value->text() : QString();
}

// The padding is part of the layout's margins: a tallest item of 18 gives a height of 8 + 18 + 8 =
// 34.
QSize HelpRow::sizeHint() const
{
    return layout()->sizeHint();
}

QSize HelpRow::minimumSizeHint() const
{
    return layout()->minimumSize();
}

// A faint band while pressed or focused; otherwise the row is plain.
void HelpRow::paintEvent(QPaintEvent*)
{
    if (!isDown() && !hasFocus())
        return;
    QPainter painter(this);
    QColor band = palette().color(QPalette::WindowText);
    band.setAlphaF(isDown() ? 0.08 : 0.05);
    painter.fillRect(rect(), band);
}
