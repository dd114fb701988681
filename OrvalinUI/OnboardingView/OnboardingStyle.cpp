/*
 * Builds the shared colours, texts and rows that the walkthrough's pages are put together from.
 * The text helpers all go through text, which sets wrapping, scaled font and colour in one place;
 * title, lede and note differ only in size and weight. The widgets come back without a parent, so
 * the caller has to put them in a layout or otherwise own them.
 */
#include "OrvalinUI/OnboardingView/OnboardingStyle.h"

#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinUI/OnboardingView/OnboardingSymbol.h"
#include "OrvalinUI/Text/ScaledFont.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QPainter>

namespace OnboardingStyle {

namespace {

// The numbered step's badge: the number on a pale orange circle.
class NumberBadge final : public QWidget {
public:
    explicit NumberBadge(int number, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_number(number)
    {
        setFixedSize(22, 22);
        ScaledFont::apply(*this, {13, QFont::DemiBold});
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = FlowerColors::vanelOrange();
        fill.setAlphaF(0.13);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(rect());
        QFont digits = font();
        digits.setStyleHint(QFont::Monospace);
        painter.setFont(digits);
        painter.setPen(FlowerColors::vanelOrange());
        painter.drawText(rect(), Qt::AlignCenter, QString::number(m_number));
    }

private:
    int m_number;
};

} // namespace

QColor airyPaper()
{
    return QColor::fromRgbF(1.0f, 0.995f, 0.985f);
}

QPalette lightPalette()
{
    QPalette palette;
    // The light scheme is named outright, so these text colours do not follow a dark desktop and
    // stay readable on the pale window colour set below.
    const QColor text = FlowerColors::primaryLabel(ColorScheme::light);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Window, airyPaper());
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Button, QColor(0xf4, 0xf4, 0xf4));
    palette.setColor(QPalette::Highlight, FlowerColors::vanelOrange());
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

QColor primary(double opacity)
{
    QColor colour = FlowerColors::primaryLabel(ColorScheme::light);
    // Multiplies the label colour's own alpha instead of replacing it: a label at 0.8 asked for
    // 0.5 comes out at 0.4.
    colour.setAlphaF(float(colour.alphaF() * opacity));
    return colour;
}

QColor systemGreen()
{
    return QColor::fromRgb(52, 199, 89);
}

QColor washColour(const Bloom& bloom)
{
    // The tint is taken from the showcase look, the same one MakeItYoursPage previews, so the wash
    // matches the flower shown there.
    return FlowerColors::shade(bloom.showcase().tint, 1.88);
}

QLabel* text(const QString& content, double size, int weight, Qt::Alignment alignment, const QColor& colour)
{
    auto* label = new QLabel(content);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    // Plain text keeps Qt from reading markup into the content, so a "<" in a text shows as it is.
    label->setTextFormat(Qt::PlainText);
    ScaledFont::apply(*label, {size, QFont::Weight(weight)});
    QPalette palette = label->palette();
    // Only the text role changes in the label's own palette. An invalid colour means the caller
    // chose none and gets the primary one.
    palette.setColor(QPalette::WindowText, colour.isValid() ? colour : primary());
    label->setPalette(palette);
    return label;
}

QVBoxLayout* pageColumn(QWidget& page)
{
    // Constructing the layout on the page installs it and gives the page ownership, so the page
    // must not have a layout yet. Widgets added to the column become the page's children.
    auto* column = new QVBoxLayout(&page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    // No alignment of its own: an aligned layout takes its size hint's height,
    // which guesses a wrapped text's lines at another width and cuts the last
    // lines off once the text is larger. The page is held at the top, exactly
    // as tall as its content, by the walkthrough.
    return column;
}

QLabel* title(const QString& content)
{
    return text(content, 27, QFont::DemiBold, Qt::AlignHCenter);
}

QLabel* lede(const QString& content)
{
    return text(content, 16, QFont::Normal, Qt::AlignHCenter);
}

QLabel* note(const QString& content)
{
    return text(content, 14, QFont::Normal, Qt::AlignHCenter);
}

QWidget* stepIcon(const QString& symbolName, const QColor& colour)
{
    return new OnboardingSymbol(symbolName, 46, colour);
}

QWidget* promise(const QString& content)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* mark = new QWidget;
    auto* markLayout = new QVBoxLayout(mark);
    // The wrapper exists for this margin: it lowers the small checkmark by 3 from the row's top,
    // towards the middle of the text's first line.
    markLayout->setContentsMargins(0, 3, 0, 0);
    markLayout->addWidget(new OnboardingSymbol(QStringLiteral("checkmark"), 12, systemGreen()));
    layout->addWidget(mark, 0, Qt::AlignTop);
    // The stretch gives the text all the width the mark leaves, and the top alignment keeps the
    // mark beside the first line when the text wraps.
    layout->addWidget(text(content, 14.5, QFont::Normal, Qt::AlignLeft), 1, Qt::AlignTop);
    return row;
}

QWidget* numbered(int number, const QString& content)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(11);
    layout->addWidget(new NumberBadge(number), 0, Qt::AlignTop);
    layout->addWidget(text(content, 15.5, QFont::Normal, Qt::AlignLeft), 1, Qt::AlignTop);
    return row;
}

} // namespace OnboardingStyle
