#include "OrvalinUI/Widgets/FittingSegmentedControl.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>

FittingSegmentedControl::FittingSegmentedControl(QWidget* parent)
    : QTabBar(parent)
{
    setUsesScrollButtons(false);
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

double FittingSegmentedControl::standardSize()
{
    return QApplication::font().pointSizeF();
}

double FittingSegmentedControl::fittingFontSize(const QStringList& labels, double width) const
{
    auto textWidth = [&labels](double size) {
        QFont font = QApplication::font();
        font.setPointSizeF(size);
        const QFontMetricsF metrics(font);
        double sum = 0;
        for (const QString& label : labels)
            sum += metrics.horizontalAdvance(label);
        return sum;
    };
    const double current = font().pointSizeF() > 0 ? font().pointSizeF() : standardSize();
    // What of the control is not text: segment padding and dividers.
    const double chrome = std::max(0.0, sizeHint().width() - textWidth(current));
    double candidate = standardSize();
    if (candidate <= floorSize)
        return candidate;
    while (true) {
        if (chrome + textWidth(candidate) <= width)
            return candidate;
        candidate -= step;
        if (candidate <= floorSize)
            return floorSize;
    }
}

void FittingSegmentedControl::fitFont()
{
    const QStringList current = labels();
    const double width = this->width();
    if (width <= 0 || (width == m_fittedWidth && current == m_fittedLabels))
        return;
    m_fittedWidth = width;
    m_fittedLabels = current;
    const double size = fittingFontSize(current, width);
    if (font().pointSizeF() == size)
        return;
    QFont fitted = QApplication::font();
    fitted.setPointSizeF(size);
    setFont(fitted);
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
