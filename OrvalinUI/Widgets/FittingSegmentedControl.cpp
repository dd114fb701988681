/*
 * Fits a tab bar's font to its width. Resizes and tab layout changes both end in fitFont(), which
 * has fittingFontSize() try sizes downwards and then sets the font. Each size starts from the
 * parent's font, so an earlier shrink never feeds into the next. Apart from the fitting,
 * markCurrent() colours the chosen label.
 */
#include "OrvalinUI/Widgets/FittingSegmentedControl.h"

#include "OrvalinUI/Text/TextScale.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>

FittingSegmentedControl::FittingSegmentedControl(QWidget* parent)
    : QTabBar(parent)
{
    setUsesScrollButtons(false);
    // Labels too wide even at the smallest size are cut with an ellipsis, as no scroll buttons are
    // shown.
    setElideMode(Qt::ElideRight);
    setExpanding(true);
    setDrawBase(false);
    connect(this, &QTabBar::currentChanged, this, &FittingSegmentedControl::markCurrent);
}

// In the dark look the style draws the chosen segment barely lighter than the
// others; its label in the accent colour tells it apart.
void FittingSegmentedControl::markCurrent()
{
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    const QColor accent = palette().color(QPalette::Highlight);
    // An invalid colour hands a label back to the palette, which clears the accent from the tab
    // chosen before.
    for (int i = 0; i < count(); ++i)
        setTabTextColor(i, dark && i == currentIndex() ? accent : QColor());
}

void FittingSegmentedControl::changeEvent(QEvent* event)
{
    QTabBar::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        markCurrent();
}

void FittingSegmentedControl::tabInserted(int index)
{
    QTabBar::tabInserted(index);
    markCurrent();
}

QStringList FittingSegmentedControl::labels() const
{
    QStringList result;
    for (int i = 0; i < count(); ++i)
        result << tabText(i);
    return result;
}

// The control sets a font of its own once fitted, so it asks its parent for
// the one it would have had.
QFont FittingSegmentedControl::inheritedFont() const
{
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

double FittingSegmentedControl::standardSize() const
{
    return TextScale::designPoints(inheritedFont());
}

double FittingSegmentedControl::smallestSize() const
{
    // With a root size of 13, an inherited size of 15.6 gives 10.5 * 15.6 / 13 = 12.6.
    return floorSize * standardSize() / TextScale::standardRootSize;
}

double FittingSegmentedControl::textWidth(const QStringList& labels, double size) const
{
    const QFontMetricsF metrics(TextScale::resized(inheritedFont(), size));
    double sum = 0;
    for (const QString& label : labels)
        sum += metrics.horizontalAdvance(label);
    return sum;
}

double FittingSegmentedControl::chrome() const
{
    // The hint and the text width must be taken at the same font, the current one, for the
    // difference to be padding alone. That padding is then taken as equal at other sizes.
    return std::max(0.0, sizeHint().width() - textWidth(labels(), TextScale::designPoints(font())));
}

double FittingSegmentedControl::widthAtSmallestSize() const
{
    return chrome() + textWidth(labels(), smallestSize());
}

double FittingSegmentedControl::fittingFontSize(const QStringList& labels, double width) const
{
    const double padding = chrome();
    const double floor = smallestSize();
    double candidate = standardSize();
    // A starting size at or below the floor is kept, never raised.
    if (candidate <= floor)
        return candidate;
    while (true) {
        if (padding + textWidth(labels, candidate) <= width)
            return candidate;
        candidate -= step;
        // From 13 with a floor of 10.5, the sizes measured are 13, 12.5, 12, 11.5 and 11; then the
        // floor is returned unmeasured, whether or not the labels fit.
        if (candidate <= floor)
            return floor;
    }
}

void FittingSegmentedControl::fitFont()
{
    const QStringList current = labels();
    const double width = this->width();
    const double standard = standardSize();
    if (width <= 0 || (width == m_fittedWidth && current == m_fittedLabels && standard == m_fittedStandard))
        return;
    // Recorded before measuring and setting the font, since either can lay the tabs out and come
    // back through tabLayoutChange(). The inner call then finds nothing changed and returns, which
    // ends the recursion.
    m_fittedWidth = width;
    m_fittedLabels = current;
    m_fittedStandard = standard;
    const double size = fittingFontSize(current, width);
    // The family is compared too, as the parent's font can change family and keep its size.
    if (std::abs(TextScale::designPoints(font()) - size) < 0.001 && font().family() == inheritedFont().family())
        return;
    setFont(TextScale::resized(inheritedFont(), size));
}

void FittingSegmentedControl::resizeEvent(QResizeEvent* event)
{
    QTabBar::resizeEvent(event);
    fitFont();
}

void FittingSegmentedControl::tabLayoutChange()
{
    QTabBar::tabLayoutChange();
    fitFont();
}
